import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A popup over the whole window, drawn on the page colour so nothing of the screen under it shows;
// it shows and goes at once and closes only when its owner says so.
Popup {
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    Material.elevation: 0
    background: Rectangle { color: Material.backgroundColor }
    enter: null
    exit: null
}
