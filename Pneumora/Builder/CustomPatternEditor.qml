import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The rows of one part: how often it plays, its phases (a tap opens one; a swipe to the left, a
// right click, a long press, the Menu key or Shift+F10 offers "Move up" and "Remove", and the
// Delete key removes) and "Add phase".
ColumnLayout {
    id: editor

    required property BuilderDraft draft
    required property string partID
    property bool allowsEndless: false
    signal phaseOpened(string phaseID, int number)

    Layout.fillWidth: true
    spacing: 4

    // The keys stay with the phase acted on: on it once moved up; on the phase that takes its place
    // once removed (the one after it, else the one before), else on "Add phase".
    function removePhase(position) {
        part.removePhase(part.phases[position].id)
        keysOnPhase(Math.min(position, phaseRows.count - 1))
    }
    function movePhaseUp(position) {
        part.movePhaseUp(part.phases[position].id)
        keysOnPhase(position - 1)
    }
    function keysOnPhase(position) {
        const row = phaseRows.itemAt(position)
        if (row !== null)
            row.forceActiveFocus(Qt.TabFocusReason)
        else
            addPhase.forceActiveFocus(Qt.TabFocusReason)
    }

    CustomPatternEditorModel {
        id: part
        draft: editor.draft
        partID: editor.partID
        allowsEndless: editor.allowsEndless
    }

    FormSwitch {
        objectName: "endlessSwitch"
        visible: part.allowsEndless
        text: "Repeat until the time runs out"
        checked: part.untilTimeRunsOut
        onToggled: checked => part.untilTimeRunsOut = checked
    }
    RowLayout {
        visible: part.showsRepeatCount
        Layout.fillWidth: true
        Label {
            objectName: "repeatLabel"
            Layout.fillWidth: true
            text: part.repeatLabel
            textFormat: Text.PlainText
        }
        SpinBox {
            objectName: "repeatStepper"
            from: 1
            to: 999
            value: part.repeatCount
            editable: true
            Accessible.name: part.repeatLabel
            onValueModified: part.repeatCount = value
        }
    }
    Repeater {
        id: phaseRows
        model: part.phases
        SwipeDelegate {
            id: row
            // A list row of the style takes no keyboard focus; here Tab stops at it.
            focusPolicy: Qt.StrongFocus
            required property int index
            required property var modelData
            objectName: "phaseRow_" + modelData.number
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            contentItem: RowLayout {
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    // Sized by the row, not by their one-line width, so that the row's height
                    // follows their wrapped lines at large text.
                    Label {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        text: row.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                    }
                    Label {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        text: row.modelData.summary
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Material.secondaryTextColor
                    }
                }
                Label {
                    text: SymbolFont.icon("chevron.right")
                    textFormat: Text.PlainText
                    font.family: SymbolFont.family
                    font.pixelSize: 16
                    opacity: 0.4
                }
            }
            onClicked: editor.phaseOpened(modelData.id, modelData.number)
            onPressAndHold: actions.popup()
            Keys.onDeletePressed: editor.removePhase(row.index)
            ContextMenuArea { menu: actions }
            AppMenu {
                id: actions
                SymbolMenuItem {
                    objectName: "movePhaseUpItem"
                    visible: row.modelData.canMoveUp
                    height: visible ? implicitHeight : 0
                    symbol: "arrow.up"
                    text: "Move up"
                    onTriggered: editor.movePhaseUp(row.index)
                }
                SymbolMenuItem {
                    objectName: "removePhaseItem"
                    symbol: "trash"
                    text: "Remove"
                    Material.foreground: Material.Red
                    onTriggered: editor.removePhase(row.index)
                }
            }
            swipe.right: Row {
                anchors.right: parent.right
                height: parent.height
                SwipeActionButton {
                    objectName: "movePhaseUp"
                    visible: row.modelData.canMoveUp
                    height: parent.height
                    symbol: "arrow.up"
                    text: "Move up"
                    tint: Material.color(Material.Grey, Material.Shade600)
                    onClicked: editor.movePhaseUp(row.index)
                }
                SwipeActionButton {
                    objectName: "removePhase"
                    height: parent.height
                    symbol: "trash"
                    text: "Remove"
                    tint: Material.color(Material.Red)
                    onClicked: editor.removePhase(row.index)
                }
            }
        }
    }
    SymbolButton {
        id: addPhase
        objectName: "addPhase"
        symbol: "plus"
        text: "Add phase"
        onClicked: part.addPhase()
    }
}
