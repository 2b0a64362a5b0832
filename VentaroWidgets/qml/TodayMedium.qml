import QtQuick
import Ventaro.Widgets
import QtQuick.Layouts

// The medium widget: the streak, then up to three session rows that each open their session.
ColumnLayout {
    id: layout

    required property TodayWidgetModel widget

    spacing: 8

    // The index of the session row at a point of this layout, or -1.
    function rowAt(x, y) {
        const row = childAt(x, y)
        return row && row.objectName === "sessionRow" ? row.index : -1
    }

    RowLayout {
        Layout.fillWidth: true
        Text {
            text: "Today"
            font.pixelSize: WidgetStyle.headline
            font.weight: Font.DemiBold
            color: WidgetStyle.primary
        }
        Item { Layout.fillWidth: true }
        StreakLabel {
            objectName: "streak"
            icon: layout.widget.flameIcon
            text: layout.widget.streakText
            color: layout.widget.streakColor
            pixelSize: WidgetStyle.subheadline
            weight: Font.Medium
        }
    }
    Item { Layout.fillHeight: true; visible: layout.widget.rows.length === 0 }
    Text {
        objectName: "empty"
        visible: layout.widget.rows.length === 0
        Layout.fillWidth: true
        text: layout.widget.emptyText
        font.pixelSize: WidgetStyle.callout
        color: WidgetStyle.secondary
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Repeater {
        model: layout.widget.rows
        delegate: TodaySessionRow {
            required property var modelData
            required property int index
            session: modelData
            Layout.fillWidth: true
        }
    }
    Text {
        objectName: "more"
        visible: text.length > 0
        text: layout.widget.moreText
        font.pixelSize: WidgetStyle.caption
        color: WidgetStyle.secondary
        textFormat: Text.PlainText
    }
    Item { Layout.fillHeight: true }
}
