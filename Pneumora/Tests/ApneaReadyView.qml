import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// Before the test: what to do, the breathe-up length, the hold-time callouts and the sounds.
ScrollView {
    id: view

    required property ApneaTestModel test

    contentWidth: availableWidth

    ColumnLayout {
        x: Math.max(24, (view.availableWidth - width) / 2)
        width: Math.min(TypeSize.readableWidth, view.availableWidth - 48)
        spacing: 24

        Item { Layout.preferredHeight: 0 }
        Label {
            objectName: "apneaReadyTitle"
            Layout.alignment: Qt.AlignHCenter
            text: "Static apnea test"
            font.pixelSize: 28
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            text: "Sit or lie down and relax. After the breathe-up, take one full, relaxed breath and hold. Stop the timer the moment you breathe again. You do not need the trainer for this."
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            Layout.fillWidth: true
            text: "During the hold, tap the upper half of the screen at your first contraction. Tap the lower half to stop. You can keep your eyes closed."
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 15
            color: ColorRoles.color("secondary")
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label { text: "Breathe-up"; font.pixelSize: 13; color: ColorRoles.color("secondary") }
            TabBar {
                objectName: "breatheUpPicker"
                Layout.fillWidth: true
                currentIndex: view.test.breatheUpIndex
                onCurrentIndexChanged: view.test.breatheUpIndex = currentIndex
                Accessible.name: "Breathe-up"
                Repeater {
                    model: view.test.breatheUpOptions
                    TabButton {
                        required property string modelData
                        text: modelData
                        font.capitalization: Font.MixedCase
                    }
                }
            }
        }
        Switch {
            objectName: "holdCalloutsSwitch"
            Layout.fillWidth: true
            text: "Call out the hold time every 30 seconds"
            checked: view.test.holdCallouts
            onToggled: view.test.holdCallouts = checked
            contentItem: Label {
                leftPadding: parent.indicator.width + parent.spacing
                text: parent.text
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
        }
        SaveErrorLabel {
            objectName: "holdCalloutsError"
            text: view.test.holdCalloutsFailure.text
        }
        SoundToggles {
            Layout.fillWidth: true
            buttonAlignment: Qt.AlignHCenter
            profile: view.test.profile
            includeCallouts: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Button {
                font.capitalization: Font.MixedCase
                objectName: "apneaCancelButton"
                Layout.fillWidth: true
                Material.elevation: 0
                text: "Cancel"
                onClicked: view.test.close()
            }
            Button {
                font.capitalization: Font.MixedCase
                objectName: "apneaStartButton"
                Layout.fillWidth: true
                highlighted: true
                Material.elevation: 0
                text: "Start"
                onClicked: view.test.start()
            }
        }
        Item { Layout.preferredHeight: 0 }
    }
}
