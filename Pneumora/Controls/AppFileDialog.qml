import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import "PlainDialogBackgrounds.js" as PlainDialogBackgrounds

// The app's file dialog, over a background of its own where Qt draws it in the window.
FileDialog {
    id: dialog

    onVisibleChanged: if (visible) Qt.callLater(() => PlainDialogBackgrounds.drawIn(
        dialog.parentWindow ? dialog.parentWindow.contentItem.Overlay.overlay : null))
}
