import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora

// The last section of a game's setup: Start, enabled while the trainer streams, and the note to
// connect it while it does not.
ColumnLayout {
    id: section

    required property GameScreenModel game

    Layout.fillWidth: true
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
