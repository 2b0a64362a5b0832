import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// A running TIRE test: the step header, the live values or the rest countdown, the pressure of
// the last 12 s, the breaths so far and "End test".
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
            objectName: "tireStepTitle"
            Layout.fillWidth: true
            text: view.model.stepTitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 20
            color: ColorRoles.color("secondary")
        }
        Label {
            objectName: "tireStepInstruction"
            visible: text.length > 0
            Layout.fillWidth: true
            text: view.model.stepInstruction
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: view.model.showsLiveValues ? 34 : 26
            font.bold: true
        }
        Label {
            objectName: "tireLiveValues"
            font.family: DigitFont.family
            visible: view.model.showsLiveValues
            Layout.fillWidth: true
            text: view.model.liveValues
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 17
            font.weight: Font.DemiBold
            Accessible.name: view.model.liveValuesSpoken
        }
        Label {
            objectName: "tireRestLeft"
            font.family: DigitFont.family
            visible: view.model.showsRest
            Layout.alignment: Qt.AlignHCenter
            text: view.model.restLeft
            textFormat: Text.PlainText
            font.pixelSize: 48
            font.bold: true
            Accessible.name: "Rest left"
            Accessible.description: view.model.restLeftSpoken
        }
        PlayerButton {
            objectName: "skipRestButton"
            visible: view.model.showsRest
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 180
            text: "Skip rest"
            onClicked: view.model.skipRest()
        }
        PressureChart {
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            chart: view.model.chart
        }
        TIREBreathTable {
            Layout.alignment: Qt.AlignHCenter
            rows: view.model.breathRows
        }
        PlayerButton {
            objectName: "endTestButton"
            Layout.fillWidth: true
            text: "End test"
            onClicked: view.model.stop()
        }

        Item { Layout.preferredHeight: 8 }
    }
}
