import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The window of the app's file and folder dialogs. Qt's dialog lays its list and buttons out for a
// desktop; in a phone-wide window its dates run over the names and its filter is cut, so it gets a
// window of its own with room for them. Declare the dialog inside it and name it as dialog; open()
// shows both, and the window closes when the dialog is cancelled. Where the desktop offers no
// dialog, Qt draws its own, whose background goes through an effect that the software renderer
// drops: that background is drawn plain instead.
AppWindow {
    id: window

    required property QtObject dialog

    function open() {
        show()
        dialog.open()
        Qt.callLater(drawPlainBackgrounds)
    }

    function drawPlainBackgrounds() {
        const overlay = window.contentItem.Overlay.overlay
        for (let i = 0; i < overlay.children.length; ++i) {
            const item = overlay.children[i]
            if (item.visible && item.background && item.background.layer.enabled)
                item.background.layer.enabled = false
        }
    }

    width: 640
    height: 480
    minimumWidth: 520
    minimumHeight: 400
    modality: Qt.WindowModal
    color: Material.dialogColor
    // Qt's dialog writes the chosen row's name in the palette's highlighted text, white, over the
    // style's light highlight: the style's text colour reads there.
    palette.highlightedText: Material.foreground
    onClosing: dialog.close()

    Connections {
        target: window.dialog
        function onRejected() { window.close() }
    }
}
