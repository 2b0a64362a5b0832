import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The hold: the upper half marks the first contraction, the lower half stops; the panel over
// them shows the hold time and takes no clicks. From the keyboard, C marks and Space or Return
// stops.
Item {
    id: view

    required property ApneaTestModel test
    readonly property bool sideways: test.sideways(width, height)

    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_C) {
            view.test.markContraction()
            event.accepted = true
        } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            view.test.stop()
            event.accepted = true
        }
    }

    AbstractButton {
        id: upper
        objectName: "contractionHalf"
        anchors.top: parent.top
        width: parent.width
        height: parent.height / 2
        focusPolicy: Qt.NoFocus
        Accessible.name: view.test.contractionAccessibleName
        // The value once marked and the hint before: never both.
        Accessible.description: view.test.contractionAccessibleValue + view.test.contractionHint
        background: Rectangle { color: ColorRoles.color("orange", view.test.contractionMarked ? 0.08 : 0.22) }
        onClicked: view.test.markContraction()

        GridLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: view.sideways ? 16 : 90
            width: Math.min(implicitWidth, parent.width - 32)
            flow: view.sideways ? GridLayout.LeftToRight : GridLayout.TopToBottom
            columnSpacing: 12
            rowSpacing: 8
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: view.test.contractionGlyph
                font.family: SymbolFont.family
                font.pixelSize: 40
            }
            Label {
                objectName: "contractionText"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: upper.width - 32
                text: view.test.contractionText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
        }
    }

    AbstractButton {
        id: lower
        objectName: "stopHalf"
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height / 2
        focusPolicy: Qt.NoFocus
        Accessible.name: "Stop the hold"
        Accessible.description: "Double-tap the moment you breathe again. This is the lower half of the screen."
        background: Rectangle { color: ColorRoles.color("red", 0.28) }
        onClicked: view.test.stop()

        GridLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: view.sideways ? 16 : 60
            flow: view.sideways ? GridLayout.LeftToRight : GridLayout.TopToBottom
            columnSpacing: 12
            rowSpacing: 8
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "Tap here to stop"
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: SymbolFont.icon("stop.circle.fill")
                font.family: SymbolFont.family
                font.pixelSize: 40
            }
        }
    }

    // Draws only: a click on it reaches the half beneath. Screen readers hear it as one element.
    Rectangle {
        objectName: "holdPanel"
        anchors.centerIn: parent
        width: panel.implicitWidth + 56
        height: panel.implicitHeight + 32
        radius: 20
        color: Qt.rgba(view.palette.window.r, view.palette.window.g, view.palette.window.b, 0.9)
        Accessible.role: Accessible.StaticText
        Accessible.name: "Hold time"
        Accessible.description: view.test.panelSpokenValue

        GridLayout {
            id: panel
            anchors.centerIn: parent
            flow: view.sideways ? GridLayout.LeftToRight : GridLayout.TopToBottom
            columnSpacing: 12
            rowSpacing: 8
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "Hold"
                Accessible.ignored: true
                font.pixelSize: 34
                font.bold: true
            }
            ApneaClock {
                objectName: "holdClock"
                Layout.alignment: Qt.AlignHCenter
                text: view.test.holdText
                label: "Hold time"
                spokenValue: view.test.holdSpoken
                Accessible.ignored: true
            }
            LiveVitalsLine {
                Layout.alignment: Qt.AlignHCenter
                line: view.test.vitals
                Accessible.ignored: true
            }
            Label {
                objectName: "pastBest"
                visible: view.test.pastBest
                Layout.alignment: Qt.AlignHCenter
                text: "Past your personal best"
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: ColorRoles.color("green")
                Accessible.ignored: true
            }
        }
    }
}
