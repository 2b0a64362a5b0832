import QtQuick
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// Pause or resume, and redo the step from its dials.
RowLayout {
    id: controls

    required property LungTestRunnerModel runner

    spacing: 12

    PlayerButton {
        objectName: "pauseButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        prominent: true
        glyph: SymbolFont.icon(controls.runner.pauseSymbol)
        text: controls.runner.pauseLabel
        enabled: controls.runner.pauseEnabled
        onClicked: controls.runner.togglePause()
    }
    PlayerButton {
        objectName: "redoButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: "Redo this step"
        Accessible.description: "Starts this step again from zeroing."
        onClicked: controls.runner.retryStep()
    }
}
