import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The page of one phase: instruction, kind of breath, direction, how it ends, get-ready and
// pressure target.
Flickable {
    id: page

    required property BuilderDraft draft
    required property string phaseID
    required property int number
    readonly property string title: phase.title

    contentHeight: column.implicitHeight + 32
    clip: true
    ScrollBar.vertical: ScrollBar {}

    CustomSegmentEditorModel {
        id: phase
        draft: page.draft
        phaseID: page.phaseID
        number: page.number
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: page.width - 32
        spacing: 20

        FormSection {
            heading: "Instruction"
            TextField {
                id: instruction
                objectName: "instructionField"
                Layout.fillWidth: true
                placeholderText: "INHALE SLOWLY"
                text: phase.text
                inputMethodHints: Qt.ImhUppercaseOnly
                onTextEdited: {
                    const position = cursorPosition
                    phase.text = text
                    cursorPosition = position
                }
            }
        }
        FormSection {
            RowLayout {
                Layout.fillWidth: true
                Label { Layout.fillWidth: true; text: "Type" }
                AppComboBox {
                    objectName: "ventilationPicker"
                    Layout.preferredWidth: 200
                    model: phase.ventilationTitles
                    currentIndex: phase.ventilationIndex
                    Accessible.name: "Type"
                    onActivated: index => phase.ventilationIndex = index
                }
            }
            SegmentedPicker {
                objectName: "directionPicker"
                label: "Breath"
                options: phase.directionTitles
                currentIndex: phase.directionIndex
                onActivated: index => phase.directionIndex = index
            }
        }
        FormSection {
            footer: "Set the seconds or breaths for each level in the next step."
            SegmentedPicker {
                objectName: "endPicker"
                label: "Ends after"
                options: ["Time", "Breaths"]
                currentIndex: phase.endsAfterBreaths ? 1 : 0
                onActivated: index => phase.endsAfterBreaths = index === 1
            }
        }
        FormSection {
            footer: "A short phase of free breathing before the exercise starts."
            FormSwitch {
                objectName: "prepareSwitch"
                text: "Get-ready phase"
                checked: phase.prepare
                onToggled: checked => phase.prepare = checked
            }
        }
        FormSection {
            footer: "The breath must reach this share of your lung test value."
            FormSwitch {
                objectName: "targetSwitch"
                text: "Pressure target"
                checked: phase.hasTarget
                onToggled: checked => phase.hasTarget = checked
            }
        }
    }
}
