import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The builder's form: where the user is among the five steps, then the current step.
Flickable {
    id: form

    required property CustomExerciseBuilder builder
    readonly property string title: builder.title
    signal phaseOpened(string phaseID, int number)

    objectName: "builderScroll"
    contentHeight: column.implicitHeight + 32
    clip: true
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: Math.max(16, (form.width - width) / 2)
        y: 16
        width: Math.min(TypeSize.readableWidth, form.width - 32)
        spacing: 20

        FormSection {
            footer: form.builder.stepFooter
            ProgressBar {
                objectName: "stepProgress"
                Layout.fillWidth: true
                value: form.builder.progress
            }
        }

        Loader {
            objectName: "builderStep"
            Layout.fillWidth: true
            // Only the step shown is made: its editors start again from the values when shown again.
            sourceComponent: [nameStep, partsStep, levelsStep, dialsStep, reviewStep][form.builder.step]
            onLoaded: form.contentY = 0
        }
    }

    Component {
        id: nameStep
        ColumnLayout {
            spacing: 20
            FormSection {
                TextField {
                    objectName: "nameField"
                    Layout.fillWidth: true
                    placeholderText: "Name"
                    text: form.builder.name
                    onTextEdited: form.builder.name = text
                }
                TextArea {
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    Layout.minimumHeight: font.pixelSize * 4
                    Layout.maximumHeight: font.pixelSize * 7
                    placeholderText: "Description"
                    text: form.builder.description
                    wrapMode: TextEdit.Wrap
                    onTextChanged: if (activeFocus) form.builder.description = text
                    // Tab moves on, as in every other field, rather than typing a tab.
                    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                }
            }
            FormSection {
                footer: "How the session shows your breath."
                DialPickerRow {
                    objectName: "displayPicker"
                    label: "Display"
                    boxWidth: 200
                    options: form.builder.displayTitles
                    currentIndex: form.builder.displayIndex
                    onActivated: index => form.builder.displayIndex = index
                }
            }
        }
    }

    Component {
        id: partsStep
        ColumnLayout {
            spacing: 20
            FormSection {
                heading: "Length"
                BuilderLengthEditor { draft: form.builder.draft }
            }
            Repeater {
                id: parts
                // By count, so that editing a part does not make its editors again.
                model: form.builder.parts.length
                ColumnLayout {
                    required property int index
                    readonly property alias actions: partActions
                    readonly property var modelData: form.builder.parts[index] ?? {}
                    Layout.fillWidth: true
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            leftPadding: 16
                            text: modelData.title ?? ""
                            font.pixelSize: 13
                            color: Material.secondaryTextColor
                        }
                        ToolButton {
                            id: partActions
                            objectName: "partActions_" + index
                            text: SymbolFont.icon("ellipsis.circle")
                            font.family: SymbolFont.family
                            font.pixelSize: 24
                            Accessible.name: (modelData.title ?? "") + " actions"
                            onClicked: partMenu.popup(partActions, partActions.width - partMenu.width, partActions.height)
                            AppMenu {
                                id: partMenu
                                // The keys follow the part to its new place.
                                function moved(step) {
                                    form.builder.move(modelData.id, step)
                                    const part = parts.itemAt(index + step)
                                    if (part) part.actions.forceActiveFocus(Qt.TabFocusReason)
                                }
                                SymbolMenuItem {
                                    objectName: "movePartUp"
                                    enabled: modelData.canMoveUp ?? false
                                    symbol: "arrow.up"
                                    text: "Move up"
                                    onTriggered: partMenu.moved(-1)
                                }
                                SymbolMenuItem {
                                    objectName: "movePartDown"
                                    enabled: modelData.canMoveDown ?? false
                                    symbol: "arrow.down"
                                    text: "Move down"
                                    onTriggered: partMenu.moved(1)
                                }
                                SymbolMenuItem {
                                    objectName: "removePart"
                                    symbol: "trash"
                                    text: "Remove this part"
                                    Material.foreground: Material.Red
                                    onTriggered: form.builder.removePart(modelData.id)
                                }
                            }
                        }
                    }
                    FormSection {
                        // Made anew for a part that moves into this place, so that it lays out
                        // that part's rows from the start rather than over the last part's.
                        Loader {
                            id: editorLoader
                            // Names its phase rows apart from those of the other parts.
                            objectName: "partEditor_" + index
                            readonly property string partID: modelData.id ?? ""
                            Layout.fillWidth: true
                            onPartIDChanged: {
                                active = false
                                active = true
                            }
                            sourceComponent: CustomPatternEditor {
                                draft: form.builder.draft
                                partID: editorLoader.partID
                                allowsEndless: form.builder.allowsEndless
                                onPhaseOpened: (phaseID, number) => form.phaseOpened(phaseID, number)
                            }
                        }
                    }
                }
            }
            FormSection {
                footer: "A part is a group of phases that repeats. The exercise plays the parts in order, then starts again until the rounds or the time are done."
                SymbolButton {
                    objectName: "addPart"
                    symbol: "plus.rectangle.on.rectangle"
                    text: "Add part"
                    onClicked: {
                        form.builder.addPart()
                        // The keyboard goes on with the new part, the last, which it scrolls into view.
                        const added = parts.itemAt(parts.count - 1)
                        if (added && activeFocus) added.actions.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
            }
        }
    }

    Component {
        id: levelsStep
        ColumnLayout {
            spacing: 20
            FormSection {
                Label {
                    Layout.fillWidth: true
                    text: "Set each value once for every level, or turn on Per level to set Beginner, Intermediate, and Expert apart."
                    wrapMode: Text.Wrap
                    color: Material.secondaryTextColor
                }
            }
            Repeater {
                // By count, so that a per-level switch keeps its state while the values change.
                model: form.builder.phaseSections.length
                FormSection {
                    required property int index
                    readonly property var modelData: form.builder.phaseSections[index] ?? {}
                    heading: modelData.header ?? ""
                    CustomSegmentLevels {
                        draft: form.builder.draft
                        phaseID: modelData.id ?? ""
                    }
                }
            }
        }
    }

    Component {
        id: dialsStep
        FormSection {
            footer: "The dial letters and numbers to set on the trainer before the exercise."
            CustomDialsEditor { draft: form.builder.draft }
        }
    }

    Component {
        id: reviewStep
        BuilderReviewStep {
            draft: form.builder.draft
            saveError: form.builder.saveError
        }
    }
}
