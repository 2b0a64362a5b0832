import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One training session over the whole window: the setup form, then the player once the form has
// started a session.
Page {
    id: screen

    required property TrainingFlow flow
    required property CustomExerciseBuilderHost builders
    readonly property bool finished: flow.player !== null && flow.player.phase === "finished"

    // The flow takes the keyboard over the tabs; Escape does what its Close does, and nothing
    // while a session runs (it has no Close then).
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: if (closeButton.visible) closeButton.clicked()
    // The player scrolls by the page keys also while nothing in it has the focus.
    Keys.forwardTo: screen.flow.hasController && content.item ? [content.item] : []

    header: ToolBar {
        // Flat: the raised look needs a shader the software renderer lacks.
        Material.elevation: 0
        RowLayout {
            anchors.fill: parent
            spacing: 0
            ToolbarTextButton {
                id: closeButton
                objectName: "closeTrainingButton"
                visible: !screen.flow.hasController || screen.finished
                text: "Close"
                onClicked: screen.flow.hasController ? screen.flow.close() : screen.flow.cancel()
            }
            Label {
                objectName: "navigationTitle"
                Layout.fillWidth: true
                leftPadding: screen.flow.hasController && !screen.finished ? 16 : 0
                rightPadding: 16
                text: screen.flow.setup.title
                textFormat: Text.PlainText
                // A long title takes a second line rather than losing its end.
                wrapMode: Text.Wrap
                font.pixelSize: 20
                font.bold: true
            }
            ToolButton {
                objectName: "duplicateButton"
                visible: !screen.flow.hasController && screen.flow.setup.offersDuplicate
                text: SymbolFont.icon("plus.square.on.square")
                font.family: SymbolFont.family
                font.pixelSize: 22
                Accessible.name: "Duplicate as your exercise"
                ToolTip.visible: hovered
                ToolTip.text: "Duplicate as your exercise"
                onClicked: screen.builders.duplicate(screen.flow.setup)
            }
        }
    }

    Loader {
        id: content
        anchors.fill: parent
        sourceComponent: screen.flow.hasController ? player : form
    }

    Component {
        id: form
        TrainingSetupForm { setup: screen.flow.setup }
    }
    Component {
        id: player
        TrainingPlayerScreen {
            player: screen.flow.player
            result: screen.flow.result
        }
    }
}
