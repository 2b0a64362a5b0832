import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// What a row shows under a swipe that deletes it in full: the trash symbol and "Delete" in white
// on red, at the row's end.
Rectangle {
    color: Material.color(Material.Red)
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: SymbolFont.icon("trash")
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: 20
            color: "white"
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: "Delete"
            color: "white"
        }
    }
}
