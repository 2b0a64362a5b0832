import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// A finished TIRE test: the total SMIP and its label, the strongest breath and the endurance, the
// breaths, and the save (of a full test only) and done buttons.
ScrollView {
    id: view

    required property TIRETestScreenModel model

    contentWidth: availableWidth
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    ColumnLayout {
        x: Math.max(16, (view.availableWidth - width) / 2)
        width: Math.min(640, view.availableWidth - 32)
        spacing: 14

        Item { Layout.preferredHeight: 2 }

        Label {
            objectName: "tireTotal"
            Layout.alignment: Qt.AlignHCenter
            text: view.model.total
            textFormat: Text.PlainText
            font.pixelSize: 40
            font.bold: true
            Accessible.name: view.model.totalSpoken
        }
        Label {
            objectName: "tireTotalLabel"
            Layout.fillWidth: true
            text: view.model.totalLabel
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 20
        }
        GridLayout {
            objectName: "tireSummary"
            Layout.alignment: Qt.AlignHCenter
            columns: 2
            columnSpacing: 24
            rowSpacing: 6
            Repeater {
                model: view.model.summaryRows
                Label {
                    required property var modelData
                    required property int index
                    objectName: "tireSummaryLabel_" + index
                    Layout.row: index
                    Layout.column: 0
                    text: modelData.label
                    textFormat: Text.PlainText
                }
            }
            Repeater {
                model: view.model.summaryRows
                Label {
                    required property var modelData
                    required property int index
                    objectName: "tireSummaryValue_" + index
                    font.family: DigitFont.family
                    Layout.row: index
                    Layout.column: 1
                    text: modelData.value
                    textFormat: Text.PlainText
                    font.bold: true
                }
            }
        }
        TIREBreathTable {
            Layout.alignment: Qt.AlignHCenter
            rows: view.model.breathRows
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            PlayerButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                prominent: true
                text: view.model.saveLabel
                enabled: view.model.canSave
                onClicked: view.model.save()
            }
            PlayerButton {
                objectName: "doneButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Done"
                onClicked: view.model.done()
            }
        }
        Label {
            objectName: "saveError"
            visible: text.length > 0
            Layout.fillWidth: true
            text: view.model.saveError
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: ColorRoles.color("red")
        }
        Label {
            objectName: "incompleteNote"
            visible: !view.model.isComplete
            Layout.fillWidth: true
            text: "Only a full test of six breaths can be saved."
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: ColorRoles.color("secondary")
        }

        Item { Layout.preferredHeight: 8 }
    }
}
