import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// What a history row shows under a swipe: "Delete" on red; a full swipe deletes.
Rectangle {
    color: Material.color(Material.Red)
    Label {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: "Delete"
        color: "white"
    }
}
