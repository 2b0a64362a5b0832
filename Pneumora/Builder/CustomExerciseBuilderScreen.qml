import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The exercise builder sheet: the five steps in a form, the step buttons below it, and a phase's
// own page on top when one is opened. It closes by "Cancel" or by a successful save, never by a
// stray tap; Escape goes back from a phase's page, and on the form closes the sheet only when
// nothing would be lost, else asks first.
Page {
    id: sheet

    required property CustomExerciseBuilder builder
    readonly property bool editingText: Window.activeFocusItem !== null
                                        && Window.activeFocusItem.cursorPosition !== undefined

    // Ends text editing, so that what a field holds is written first.
    function endEditing() { sheet.forceActiveFocus() }
    function go(offset) {
        endEditing()
        builder.go(offset)
    }

    function closeOrAsk() {
        endEditing()
        if (stack.depth > 1)
            stack.pop()
        else if (builder.hasChanges)
            discardConfirmation.open()
        else
            builder.cancel()
    }

    focus: true
    Component.onCompleted: {
        // Tab goes from the toolbar through the step to the step buttons below it.
        ReadingOrder.arrange([header, contentItem, footer])
        forceActiveFocus()
    }
    Keys.onEscapePressed: closeOrAsk()
    background: Rectangle { color: Material.theme === Material.Dark ? "#000000" : "#f2f2f7" }

    header: ToolBar {
        // Flat: the raised look needs a shader the software renderer lacks.
        Material.elevation: 0
        RowLayout {
            anchors.fill: parent
            spacing: 0
            ToolbarTextButton {
                objectName: "cancelButton"
                visible: stack.depth === 1
                text: "Cancel"
                onClicked: sheet.builder.cancel()
            }
            ToolButton {
                objectName: "backButton"
                visible: stack.depth > 1
                text: SymbolFont.icon("chevron.left")
                font.family: SymbolFont.family
                font.pixelSize: 24
                Accessible.name: "Back"
                onClicked: stack.pop()
            }
            Label {
                objectName: "navigationTitle"
                Layout.fillWidth: true
                text: stack.currentItem ? stack.currentItem.title : ""
                textFormat: Text.PlainText
                // A long title takes a second line rather than losing its end.
                wrapMode: Text.Wrap
                font.pixelSize: Math.round(18 * TypeSize.scale)
                font.bold: true
            }
            ToolbarTextButton {
                objectName: "doneEditingButton"
                visible: sheet.editingText
                text: "Done"
                onClicked: sheet.endEditing()
            }
        }
    }

    // The control that opened a phase's page, by its names: editing the phase makes its row anew.
    property var phaseOpener: []

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: steps
        // Back on the form (the stack has focused it), the keys go to the phase's row again.
        onCurrentItemChanged: if (depth === 1 && sheet.phaseOpener.length > 0) {
            const opener = FocusOrigin.find(sheet, sheet.phaseOpener)
            sheet.phaseOpener = []
            if (opener !== null)
                opener.forceActiveFocus(Qt.OtherFocusReason)
        }
    }

    Component {
        id: steps
        BuilderSteps {
            builder: sheet.builder
            onPhaseOpened: (phaseID, number) => {
                sheet.phaseOpener = FocusOrigin.names(sheet.Window.activeFocusItem)
                stack.push(phasePage, { phaseID: phaseID, number: number })
            }
        }
    }
    Component {
        id: phasePage
        CustomSegmentEditor { draft: sheet.builder.draft }
    }

    footer: Rectangle {
        visible: stack.depth === 1
        implicitHeight: buttons.implicitHeight + 20
        color: Material.theme === Material.Dark ? "#121212" : "#f9f9f9"
        RowLayout {
            id: buttons
            // Under the steps' column on a wide window.
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            width: Math.min(TypeSize.readableWidth, parent.width - 40)
            Button {
                objectName: "stepBackButton"
                text: "Back"
                flat: true
                enabled: sheet.builder.canGoBack
                onClicked: sheet.go(-1)
            }
            Item { Layout.fillWidth: true }
            ProminentButton {
                objectName: sheet.builder.onReview ? "saveButton" : "nextButton"
                text: sheet.builder.onReview ? "Save" : "Next"
                enabled: !sheet.builder.onReview || sheet.builder.canSave
                onClicked: {
                    sheet.endEditing()
                    if (sheet.builder.onReview)
                        sheet.builder.save()
                    else
                        sheet.builder.go(1)
                }
            }
        }
    }

    ModalDialog {
        id: discardConfirmation
        objectName: "discardConfirmation"
        title: "Discard your changes?"
        Label {
            width: parent.width
            text: "The exercise is not saved."
            wrapMode: Text.Wrap
            color: Material.secondaryTextColor
        }
        footer: DialogButtonBox {
            Button {
                objectName: "discardButton"
                text: "Discard"
                flat: true
                Material.foreground: Material.color(Material.Red)
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: {
                    discardConfirmation.close()
                    sheet.builder.cancel()
                }
            }
            Button {
                objectName: "keepEditingButton"
                text: "Keep editing"
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }
}
