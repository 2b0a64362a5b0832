import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// Between tests: the instructions, the dials to set, the start and the history of saved tests.
ScrollView {
    id: view

    required property TIRETestScreenModel model

    objectName: "tireIntro"
    contentWidth: availableWidth

    ColumnLayout {
        x: Math.max(16, (view.availableWidth - width) / 2)
        width: Math.min(TypeSize.readableWidth, view.availableWidth - 32)
        spacing: 20

        Item { Layout.preferredHeight: 0 }

        FormSection {
            Label {
                objectName: "tireInstructions"
                Layout.fillWidth: true
                text: view.model.instructions
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.fillWidth: true
                text: "Each breath is scored by its sustained maximal inspiratory pressure (SMIP): the area under the pressure curve, in cmH₂O·s. The total of the six is your score."
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: ColorRoles.color("secondary")
            }
            Label {
                Layout.fillWidth: true
                text: "Sit upright. Stop if you feel dizzy."
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: ColorRoles.color("orange")
            }
        }

        FormSection {
            heading: "Set the dials on your trainer"
            DialInstruction {
                Layout.alignment: Qt.AlignHCenter
                boxes: view.model.dialBoxes
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            PlayerButton {
                objectName: "startTestButton"
                Layout.fillWidth: true
                prominent: true
                text: "Start test"
                enabled: view.model.canStart
                onClicked: view.model.start()
            }
            Label {
                objectName: "connectHint"
                visible: !view.model.canStart
                leftPadding: 16
                text: "Connect your trainer first."
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: ColorRoles.color("secondary")
            }
        }

        TIREHistorySection {
            Layout.fillWidth: true
            history: view.model.history
        }

        Item { Layout.preferredHeight: 8 }
    }
}
