import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A filled button in the accent colour for the main action of a screen.
Button {
    id: button

    leftPadding: 24
    rightPadding: 24
    // Drawn here: the raised look needs a shader the software renderer lacks.
    background: Rectangle {
        implicitHeight: 44
        radius: 10
        color: button.enabled ? Material.accent : Material.buttonDisabledColor
        border.width: button.visualFocus ? 2 : 0
        border.color: Material.foreground
    }
    contentItem: Label {
        text: button.text
        font: button.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.enabled ? "white" : Material.hintTextColor
    }
}
