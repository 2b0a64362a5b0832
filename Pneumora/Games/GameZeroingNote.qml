import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora

// Shown while the trainer is zeroed before a game, with a Cancel that stops the game.
ColumnLayout {
    id: note

    signal cancel()

    spacing: 12

    Item { Layout.fillHeight: true }
    BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        running: true
        Accessible.ignored: true
    }
    Label {
        objectName: "zeroingText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Zeroing. Hold still and do not breathe into the trainer."
        font.pixelSize: 17
        font.bold: true
    }
    GameButton {
        objectName: "cancelGameButton"
        Layout.alignment: Qt.AlignHCenter
        text: "Cancel"
        onClicked: note.cancel()
    }
    Item { Layout.fillHeight: true }
}
