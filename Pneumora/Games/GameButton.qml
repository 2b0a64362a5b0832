import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A game screen's button: the main action filled with the accent, the others bordered. Drawn here:
// the raised look needs a shader the software renderer lacks.
Button {
    id: button

    property bool prominent: false

    font.capitalization: Font.MixedCase
    font.pixelSize: 17
    topPadding: 10
    bottomPadding: 10
    leftPadding: 16
    rightPadding: 16
    background: Rectangle {
        radius: 12
        color: !button.prominent ? "transparent"
             : button.enabled ? Material.accent : Material.buttonDisabledColor
        border.width: button.prominent ? 0 : 1
        border.color: button.enabled ? Material.accent : Material.hintTextColor
    }
    contentItem: Label {
        text: button.text
        font: button.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: !button.enabled ? Material.hintTextColor : button.prominent ? "white" : Material.accent
    }
}
