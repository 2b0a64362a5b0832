import QtQuick
import Ventaro.Widgets
import QtQuick.Layouts

// The rectangular accessory: the streak, the next session or why there is none, the progress.
ColumnLayout {
    id: layout

    required property TodayWidgetModel widget

    spacing: 1

    StreakLabel { objectName: "streak"; availableWidth: layout.width; icon: layout.widget.flameIcon; text: layout.widget.streakText; color: WidgetStyle.primary }
    Text {
        objectName: "name"
        // The session's name shows in full in the app.
        readonly property bool excerpt: true
        Layout.fillWidth: true
        text: layout.widget.rectangularTitle
        font.pixelSize: WidgetStyle.body
        font.weight: layout.widget.hasNext ? Font.Medium : Font.Normal
        color: WidgetStyle.primary
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    Text {
        objectName: "progress"
        visible: layout.widget.hasNext && text.length > 0
        Layout.fillWidth: true
        text: layout.widget.progressText
        font.pixelSize: WidgetStyle.caption
        color: WidgetStyle.primary
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    Item { Layout.fillHeight: true }
}
