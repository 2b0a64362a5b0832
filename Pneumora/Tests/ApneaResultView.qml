import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// After the hold: the hold time, the personal-best line, the first contraction, the vitals that
// grow while the recovery is recorded, and the choice to save or discard.
ScrollView {
    id: view

    required property ApneaTestModel test

    contentWidth: availableWidth

    ColumnLayout {
        x: Math.max(24, (view.availableWidth - width) / 2)
        width: Math.min(TypeSize.readableWidth, view.availableWidth - 48)
        spacing: 20

        Item { Layout.preferredHeight: 40 }
        ApneaClock {
            objectName: "resultHold"
            Layout.alignment: Qt.AlignHCenter
            size: 64
            text: view.test.holdText
            label: "Hold time, " + view.test.holdSpoken
        }
        Label {
            objectName: "bestLine"
            visible: text !== ""
            Layout.fillWidth: true
            text: view.test.bestLine
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 20
            font.bold: view.test.isNewBest
            color: view.test.isNewBest ? ColorRoles.color("green") : palette.windowText
        }
        Label {
            objectName: "resultContraction"
            visible: text !== ""
            Layout.alignment: Qt.AlignHCenter
            text: view.test.resultContraction
            color: ColorRoles.color("secondary")
            Accessible.name: view.test.resultContractionSpoken
        }
        ColumnLayout {
            objectName: "resultVitals"
            visible: view.test.timeline !== null
            Layout.fillWidth: true
            Layout.maximumWidth: 480
            spacing: 8
            Loader {
                Layout.fillWidth: true
                active: view.test.timeline !== null
                sourceComponent: VitalsTimeline {
                    model: view.test.timeline
                    stripHeight: 70
                }
            }
            RecoveryRecordingView {
                Layout.fillWidth: true
                recovery: view.test.recovery
            }
            OxygenLagToggle {
                Layout.fillWidth: true
                toggle: view.test.lagToggle
                isOn: view.test.shiftsOxygen
                onToggled: on => view.test.shiftsOxygen = on
            }
            HeartRateHoldsView {
                Layout.fillWidth: true
                rows: view.test.holdRows
            }
        }
        Label {
            objectName: "apneaSaveError"
            visible: text !== ""
            Layout.fillWidth: true
            text: view.test.saveError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: ColorRoles.color("red")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Button {
                font.capitalization: Font.MixedCase
                objectName: "discardButton"
                Layout.fillWidth: true
                Material.elevation: 0
                text: "Discard"
                onClicked: view.test.close()
            }
            Button {
                font.capitalization: Font.MixedCase
                objectName: "apneaSaveButton"
                Layout.fillWidth: true
                highlighted: true
                Material.elevation: 0
                text: "Save"
                onClicked: view.test.save()
            }
        }
        Item { Layout.preferredHeight: 8 }
    }
}
