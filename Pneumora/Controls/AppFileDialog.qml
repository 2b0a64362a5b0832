import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs

// The app's file dialog. Where the desktop offers none of its own, Qt draws one in the window whose
// background goes through an effect that the software renderer drops, which leaves the file list
// over the page: that background is drawn plain instead.
FileDialog {
    id: dialog

    function drawPlainBackgrounds() {
        const overlay = dialog.parentWindow ? dialog.parentWindow.contentItem.Overlay.overlay : null
        if (!overlay) return
        for (let i = 0; i < overlay.children.length; ++i) {
            const item = overlay.children[i]
            if (item.visible && item.background && item.background.layer.enabled)
                item.background.layer.enabled = false
        }
    }

    onVisibleChanged: if (visible) Qt.callLater(drawPlainBackgrounds)
}
