import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pneumora
import Ventaro.UI

// A game presented over the whole window while its screen's model has a game; Escape ends a
// running game and closes a finished one.
SheetPopup {
    id: cover

    required property GameScreenModel game
    required property Component play

    visible: game.presented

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
