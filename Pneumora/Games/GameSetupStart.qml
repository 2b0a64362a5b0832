import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The foot of a game's setup, under its scrolling part and as wide as it: Start, enabled while
// the trainer streams, and the note to connect it while it does not.
ColumnLayout {
    id: section

    required property GameScreenModel game

    Layout.fillWidth: true
    Layout.maximumWidth: TypeSize.readableWidth
    Layout.alignment: Qt.AlignHCenter
    Layout.margins: 16
    Layout.topMargin: 8
    spacing: 6

    GameButton {
        objectName: "startGameButton"
        Layout.fillWidth: true
        prominent: true
        text: "Start"
        enabled: section.game.canPlay
        onClicked: section.game.start()
    }
    Label {
        objectName: "startFooter"
        visible: text !== ""
        Layout.fillWidth: true
        leftPadding: 16
        text: section.game.startFooter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Material.secondaryTextColor
    }
}
