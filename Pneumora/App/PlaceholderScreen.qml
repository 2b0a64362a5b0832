import QtQuick
import QtQuick.Controls

// Stands for a screen that is not built yet: its title, centred.
Page {
    id: screen

    Label {
        anchors.centerIn: parent
        text: screen.title
        textFormat: Text.PlainText
        opacity: 0.6
    }
}
