import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pneumora

// A game presented over the whole window while its screen's model has a game; Escape ends a
// running game and closes a finished one.
Popup {
    id: cover

    required property GameScreenModel game
    required property Component play

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: game.presented
    background: Rectangle { color: Material.backgroundColor }
    // A cover shows and goes at once, with nothing of the screen under it shining through.
    enter: null
    exit: null

    contentItem: Loader {
        objectName: "gameCover"
        active: cover.game.presented
        sourceComponent: cover.play
    }

    Shortcut {
        sequence: "Escape"
        enabled: cover.game.presented
        onActivated: cover.game.phase === "finished" ? cover.game.done() : cover.game.stop()
    }
}
