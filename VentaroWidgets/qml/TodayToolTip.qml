import QtQuick
import QtQuick.Window
import Ventaro.Widgets

// A tooltip in a window of its own, so that it is never cut by the small window it describes.
Window {
    id: tip

    required property string text

    flags: Qt.ToolTip
    color: WidgetStyle.primary
    width: label.width + 16
    height: label.height + 10

    Text {
        id: label
        objectName: "tooltipText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 280)
        text: tip.text
        color: WidgetStyle.background
        font.pixelSize: WidgetStyle.caption
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
