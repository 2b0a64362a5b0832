import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One lung test: the step header, the pause banner, what the current phase asks, the result once
// finished, and the note after an unsteady zeroing.
ColumnLayout {
    id: view

    required property LungTestRunnerModel runner
    signal done()

    spacing: 20

    Label {
        objectName: "stepHeader"
        visible: view.runner.header.length > 0
        Layout.fillWidth: true
        text: view.runner.header
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 22
        font.bold: true
        Accessible.role: Accessible.Heading
    }

    PauseBanner {
        objectName: "pauseBanner"
        visible: view.runner.hasPauseBanner
        Layout.fillWidth: true
        banner: view.runner.pauseBanner
    }

    // Set the dials
    ColumnLayout {
        objectName: "setDialView"
        visible: view.runner.phase === "setDial"
        Layout.fillWidth: true
        spacing: 20
        Label {
            Layout.fillWidth: true
            text: "Set the dials on your trainer"
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        DialInstruction {
            Layout.alignment: Qt.AlignHCenter
            boxes: view.runner.dialBoxes
        }
        PlayerButton {
            objectName: "startStepButton"
            Layout.fillWidth: true
            prominent: true
            text: "Start step"
            enabled: !view.runner.isPaused
            onClicked: view.runner.startStep()
        }
    }

    // Zeroing
    ColumnLayout {
        objectName: "zeroingView"
        visible: view.runner.phase === "zeroing"
        Layout.fillWidth: true
        spacing: 20
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            text: "Zeroing. Hold still and do not breathe into the trainer."
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        LungTestStepControls {
            visible: view.runner.isPaused
            Layout.fillWidth: true
            runner: view.runner
        }
    }

    // Running
    ColumnLayout {
        objectName: "runningView"
        visible: view.runner.phase === "running" && view.runner.hasRun
        Layout.fillWidth: true
        spacing: 20
        Label {
            objectName: "instruction"
            Layout.fillWidth: true
            text: view.runner.instruction
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 28
            font.bold: true
        }
        Label {
            objectName: "timeLeft"
            font.family: DigitFont.family
            visible: text.length > 0
            Layout.alignment: Qt.AlignHCenter
            text: view.runner.timeLeft
            textFormat: Text.PlainText
            font.pixelSize: 20
            Accessible.name: "Time left"
            Accessible.description: view.runner.timeLeftSpoken
        }
        PressureChart {
            Layout.fillWidth: true
            Layout.preferredHeight: 180
            chart: view.runner.chart
        }
        Label {
            objectName: "liveValue"
            font.family: DigitFont.family
            Layout.alignment: Qt.AlignHCenter
            text: view.runner.liveValue
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: ColorRoles.color("secondary")
        }
        LungTestStepControls {
            Layout.fillWidth: true
            runner: view.runner
        }
    }

    // Finished
    Loader {
        objectName: "resultView"
        active: view.runner.result !== null
        visible: active
        Layout.fillWidth: true
        sourceComponent: LungTestResultView {
            result: view.runner.result
            onRepeat: view.runner.repeatTest()
            onDone: view.done()
        }
    }
    Label {
        objectName: "notCompleted"
        visible: view.runner.phase === "finished" && view.runner.result === null
        Layout.fillWidth: true
        text: "The test could not be completed."
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        objectName: "zeroNote"
        visible: view.runner.showsZeroNote
        Layout.fillWidth: true
        text: "The reading was not fully still while zeroing. If the values look wrong, redo the step."
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
        color: ColorRoles.color("orange")
    }
}
