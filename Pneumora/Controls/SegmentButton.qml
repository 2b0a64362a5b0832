import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// One option of a segmented choice on one line: when its segment is too narrow, its label shrinks
// to fit rather than being cut.
AppTabButton {
    id: button

    leftPadding: 4
    rightPadding: 4
    contentItem: Item {
        // From the label's own size, never from the width it gets.
        implicitWidth: Math.ceil(natural.advanceWidth)
        implicitHeight: Math.ceil(natural.height)
        TextMetrics {
            id: natural
            font: button.font
            text: button.text
        }
        Label {
            anchors.fill: parent
            text: button.text
            textFormat: Text.PlainText
            font: button.font
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(button.font.pixelSize * 0.6)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: !button.enabled ? button.Material.hintTextColor
                 : button.checked ? button.Material.accentColor : button.Material.foreground
        }
    }
}
