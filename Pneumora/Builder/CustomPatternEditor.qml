import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The rows of one part: how often it plays, its phases (a tap opens one, a swipe to the left
// offers "Remove" and "Move up") and "Add phase".
ColumnLayout {
    id: editor

    required property BuilderDraft draft
    required property string partID
    property bool allowsEndless: false
    signal phaseOpened(string phaseID, int number)

    Layout.fillWidth: true
    spacing: 4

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
        model: part.phases
        SwipeDelegate {
            id: row
            // A list row of the style takes no keyboard focus; here Tab stops at it.
            focusPolicy: Qt.StrongFocus
            required property var modelData
            objectName: "phaseRow_" + modelData.number
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            contentItem: RowLayout {
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                    }
                    Label {
                        Layout.fillWidth: true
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
                    onClicked: part.movePhaseUp(row.modelData.id)
                }
                SwipeActionButton {
                    objectName: "removePhase"
                    height: parent.height
                    symbol: "trash"
                    text: "Remove"
                    tint: Material.color(Material.Red)
                    onClicked: part.removePhase(row.modelData.id)
                }
            }
        }
    }
    SymbolButton {
        objectName: "addPhase"
        symbol: "plus"
        text: "Add phase"
        onClicked: part.addPhase()
    }
}
