import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// A screen over the whole window while `shown`, above everything opened before it. It takes the
// keyboard when it opens and hands it back when it closes (to the sheet under it, or to the
// control that had it); nothing behind it gets keys, Tab or clicks. Only its own screen closes it:
// the screen's Keys handlers decide what Escape does.
Popup {
    id: sheet

    required property bool shown
    // The control that had the keyboard when the sheet opened.
    property Item opener: null

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: shown
    background: Rectangle { color: Material.backgroundColor }
    // Shown and gone at once: a picture taken right after opening shows the whole sheet, and
    // nothing of the screen under it shines through.
    enter: null
    exit: null

    // Its names, to find it again where what the sheet did made it anew (a saved session changes
    // the list that started it).
    property var openerNames: []

    onAboutToShow: {
        opener = parent ? FocusOrigin.of(parent.Window.activeFocusItem) : null
        openerNames = FocusOrigin.names(opener)
    }
    onClosed: {
        const back = opener !== null && opener.visible ? opener
                   : parent ? FocusOrigin.find(parent.Window.contentItem, openerNames) : null
        if (back !== null)
            back.forceActiveFocus(Qt.OtherFocusReason)
        opener = null
        openerNames = []
    }
}
