import QtQuick
import Ventaro.Widgets
import QtQuick.Layouts

// The small widget: the streak, then the next session with its icon and caption.
ColumnLayout {
    id: layout

    required property TodayWidgetModel widget

    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "title"
            text: "Today"
            font.pixelSize: WidgetStyle.headline
            font.weight: Font.DemiBold
            color: WidgetStyle.primary
        }
        Item { Layout.fillWidth: true }
        StreakLabel { objectName: "streak"; icon: layout.widget.flameIcon; text: layout.widget.streakNumber; color: layout.widget.streakColor }
    }
    Item { Layout.fillHeight: true }
    SymbolText {
        visible: layout.widget.hasNext
        text: layout.widget.nextIcon
        color: layout.widget.nextIconColor
        font.pixelSize: WidgetStyle.title2
    }
    Text {
        objectName: "name"
        // The session's name shows in full in the app.
        readonly property bool excerpt: true
        visible: layout.widget.hasNext
        Layout.fillWidth: true
        text: layout.widget.nextName
        font.pixelSize: WidgetStyle.title3
        font.weight: Font.DemiBold
        color: WidgetStyle.primary
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.round(WidgetStyle.title3 * 0.8)
        textFormat: Text.PlainText
    }
    Text {
        objectName: "caption"
        visible: layout.widget.hasNext
        Layout.fillWidth: true
        text: layout.widget.smallCaption
        font.pixelSize: WidgetStyle.caption
        color: WidgetStyle.secondary
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    Text {
        objectName: "empty"
        visible: !layout.widget.hasNext
        Layout.fillWidth: true
        text: layout.widget.emptyText
        font.pixelSize: WidgetStyle.callout
        color: WidgetStyle.secondary
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
