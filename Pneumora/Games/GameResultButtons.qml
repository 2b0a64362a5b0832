import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora

// "Play again" (only while another game can start) and "Done" under a game's result.
RowLayout {
    id: buttons

    required property bool canPlay
    signal again()
    signal done()

    spacing: 16

    GameButton {
        objectName: "playAgainButton"
        Layout.fillWidth: true
        prominent: true
        text: "Play again"
        enabled: buttons.canPlay
        onClicked: buttons.again()
    }
    GameButton {
        objectName: "gameDoneButton"
        Layout.fillWidth: true
        text: "Done"
        onClicked: buttons.done()
    }
}
