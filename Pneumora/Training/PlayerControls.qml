import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI
import Pneumora

// Pause or resume, restart and end, side by side; "End session" takes a row of its own when the
// three do not fit at their full size, so no label is shrunk or cut.
GridLayout {
    id: controls

    required property TrainingPlayerModel player
    readonly property bool fitsOneRow: pauseButton.implicitWidth + restartButton.implicitWidth
                                       + endButton.implicitWidth + 2 * columnSpacing <= width

    columns: fitsOneRow ? 3 : 2
    columnSpacing: 12
    rowSpacing: 12

    PlayerButton {
        id: pauseButton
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
        id: restartButton
        objectName: "restartButton"
        glyph: SymbolFont.icon("arrow.counterclockwise")
        Accessible.name: "Restart session"
        Accessible.description: "Starts the session again from the beginning."
        onClicked: controls.player.restart()
    }
    PlayerButton {
        id: endButton
        objectName: "endButton"
        Layout.fillWidth: true
        Layout.columnSpan: controls.fitsOneRow ? 1 : 2
        destructive: true
        text: "End session"
        Accessible.description: "Stops the session and shows the result."
        onClicked: controls.player.endSession()
    }
}
