import QtQuick
import Ventaro.Widgets

// The circular accessory: the flame over the streak, on the accessory background.
Rectangle {
    id: layout

    required property TodayWidgetModel widget

    radius: width / 2
    color: "#1f000000"

    Column {
        anchors.centerIn: parent
        width: parent.width - 8
        SymbolText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: layout.widget.flameIcon
            color: WidgetStyle.primary
            font.pixelSize: WidgetStyle.caption
        }
        Text {
            objectName: "streak"
            width: parent.width
            height: WidgetStyle.title2 * 1.3
            horizontalAlignment: Text.AlignHCenter
            text: layout.widget.streakNumber
            font.pixelSize: WidgetStyle.title2
            font.bold: true
            color: WidgetStyle.primary
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.round(WidgetStyle.title2 * 0.6)
            textFormat: Text.PlainText
        }
    }
}
