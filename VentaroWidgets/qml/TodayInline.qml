import QtQuick
import Ventaro.Widgets

// The inline accessory: the flame and one line of text.
Row {
    id: layout

    required property TodayWidgetModel widget

    spacing: 4
    leftPadding: 8

    SymbolText {
        text: layout.widget.flameIcon
        color: WidgetStyle.primary
        font.pixelSize: WidgetStyle.body
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "inline"
        text: layout.widget.inlineText
        font.pixelSize: WidgetStyle.body
        color: WidgetStyle.primary
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
    }
}
