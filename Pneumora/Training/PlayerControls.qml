import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI
import Pneumora

// Pause or resume, restart and end.
RowLayout {
    id: controls

    required property TrainingPlayerModel player

    spacing: 12

    PlayerButton {
        objectName: "pauseButton"
        Layout.fillWidth: true
        prominent: true
        glyph: SymbolFont.icon(controls.player.pauseSymbol)
        text: controls.player.pauseLabel
        enabled: controls.player.pauseEnabled
        Accessible.description: controls.player.pauseHint
        onClicked: controls.player.togglePause()
    }
    PlayerButton {
        objectName: "restartButton"
        glyph: SymbolFont.icon("arrow.counterclockwise")
        Accessible.name: "Restart session"
        Accessible.description: "Starts the session again from the beginning."
        onClicked: controls.player.restart()
    }
    PlayerButton {
        objectName: "endButton"
        Layout.fillWidth: true
        destructive: true
        text: "End session"
        Accessible.description: "Stops the session and shows the result."
        onClicked: controls.player.endSession()
    }
}
