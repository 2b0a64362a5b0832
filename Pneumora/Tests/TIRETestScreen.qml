import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The TIRE test: the introduction with the history between tests, then the zeroing, the six
// breaths and the result of one test. A zeroing or running test is left through its own buttons;
// leaving the screen stops it.
Page {
    id: screen

    title: "TIRE Test"
    // Read by the tab's stack.
    readonly property bool hidesBackButton: tire.isActive

    TIRETestScreenModel {
        id: tire
        services: ScreenServices
    }

    onVisibleChanged: visible ? tire.appear() : tire.disappear()
    Component.onCompleted: if (visible) tire.appear()
    Component.onDestruction: tire.disappear()

    Loader {
        objectName: "tireContent"
        anchors.fill: parent
        sourceComponent: {
            switch (tire.view) {
            case "zeroing": return zeroing
            case "running": return running
            case "finished": return result
            default: return intro
            }
        }
    }

    Component {
        id: intro
        TIRETestIntro { model: tire }
    }
    Component {
        id: zeroing
        ColumnLayout {
            objectName: "tireZeroingView"
            spacing: 12
            Item { Layout.fillHeight: true }
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                Layout.margins: 24
                text: "Zeroing. Hold still and do not breathe into the trainer."
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            PlayerButton {
                objectName: "cancelButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 160
                text: "Cancel"
                onClicked: tire.stop()
            }
            Item { Layout.fillHeight: true }
        }
    }
    Component {
        id: running
        TIRETestRunningView { model: tire }
    }
    Component {
        id: result
        TIRETestResultView { model: tire }
    }
}
