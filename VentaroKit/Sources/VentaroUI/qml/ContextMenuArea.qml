import QtQuick
import QtQuick.Controls

// Opens a menu at the pointer on a right click over the item it fills, and keeps the click from
// that item, so a row that opens its page on a click opens only its menu. The Menu key and
// Shift+F10 open it too while that item has the keyboard, under the item's start, or above the item
// when there is no room below it.
MouseArea {
    id: area

    required property AppMenu menu

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    onClicked: menu.popup()

    Shortcut {
        sequences: ["Menu", "Shift+F10"]
        enabled: area.parent !== null && area.parent.activeFocus
        onActivated: area.menu.popupUnder(area.parent)
    }
}
