import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A question before an action, over the whole window: the title, a message and the action beside
// "Cancel". Escape and a tap outside cancel.
Dialog {
    id: dialog

    property string message
    property string action
    property bool destructive: false

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 320, 400)
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Drawn here: the raised look needs a shader the software renderer lacks.
    background: Rectangle {
        radius: 14
        color: Material.dialogColor
        border.color: Material.dividerColor
    }

    // The title may name what the user called a thing: plain text.
    header: Label {
        padding: 24
        bottomPadding: 0
        text: dialog.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }

    Label {
        width: parent.width
        text: dialog.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Material.secondaryTextColor
    }

    footer: DialogButtonBox {
        background: null
        Button {
            objectName: "cancelButton"
            text: "Cancel"
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "confirmButton"
            text: dialog.action
            flat: true
            font.capitalization: Font.MixedCase
            Material.foreground: dialog.destructive ? Material.Red : Material.accent
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
