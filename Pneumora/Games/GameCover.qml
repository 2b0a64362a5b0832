import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pneumora

// A game presented over the whole window while its screen's model has a game; Escape ends a
// running game and closes a finished one.
Sheet {
    id: cover

    required property GameScreenModel game
    required property Component play

    shown: game.presented

    Loader {
        objectName: "gameCover"
        anchors.fill: parent
        focus: true
        active: cover.game.presented
        sourceComponent: cover.play
        Keys.onEscapePressed: cover.game.phase === "finished" ? cover.game.done() : cover.game.stop()
    }
}
