import QtQuick
import QtQuick.Controls

// Opens a menu at the pointer on a right click over the item it fills, and keeps the click from
// that item, so a row that opens its page on a click opens only its menu.
MouseArea {
    required property Menu menu

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    onClicked: menu.popup()
}
