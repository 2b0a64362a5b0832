import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The breathe-up and the final breath: the instruction, the time left, the live vitals, and the
// way to skip the breathe-up.
Item {
    id: view

    required property ApneaTestModel test

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        RowLayout {
            Layout.fillWidth: true
            Button {
                font.capitalization: Font.MixedCase
                objectName: "countdownCancelButton"
                flat: true
                text: "Cancel"
                onClicked: view.test.cancelCountdown()
            }
            Item { Layout.fillWidth: true }
        }
        Item { Layout.fillHeight: true }
        Label {
            objectName: "countdownTitle"
            Layout.fillWidth: true
            text: view.test.countdownTitle
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 36
            font.bold: true
        }
        ApneaClock {
            objectName: "countdownClock"
            Layout.alignment: Qt.AlignHCenter
            text: view.test.clockText
            label: "Time left"
            spokenValue: view.test.clockSpoken
        }
        Label {
            visible: text !== ""
            Layout.fillWidth: true
            text: view.test.countdownNote
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: ColorRoles.color("secondary")
        }
        LiveVitalsLine {
            Layout.alignment: Qt.AlignHCenter
            line: view.test.vitals
        }
        Button {
            font.capitalization: Font.MixedCase
            objectName: "skipButton"
            visible: view.test.phase === "breatheUp"
            Layout.fillWidth: true
            Material.elevation: 0
            text: "Skip to the final breath"
            onClicked: view.test.skipToFinalBreath()
        }
        Item { Layout.fillHeight: true }
    }
}
