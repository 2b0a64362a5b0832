import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// Connects the finger pulse oximeter and shows that it works: its state, one connect or
// disconnect button, the auto-connect switch, and while connected the live values with their last
// two minutes and the pulse wave.
ColumnLayout {
    id: panel

    required property QtObject oximeter

    spacing: 12

    OximeterPanelModel {
        id: panelModel
        oximeter: panel.oximeter
    }

    Label {
        objectName: "oximeterStatus"
        Layout.fillWidth: true
        text: panelModel.statusText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 17
        font.weight: Font.DemiBold
    }
    Button {
        objectName: "oximeterButton"
        visible: panelModel.buttonText !== ""
        flat: true
        text: panelModel.buttonText
        font.capitalization: Font.MixedCase
        Material.foreground: panelModel.buttonText === "Disconnect" ? ColorRoles.color("red") : ColorRoles.color("accent")
        onClicked: panelModel.pressButton()
    }
    Switch {
        objectName: "oximeterAutoConnect"
        Layout.fillWidth: true
        text: "Connect automatically"
        checked: panelModel.autoConnect
        onToggled: panelModel.autoConnect = checked
        // Wraps on a narrow window or at large text rather than losing its end.
        contentItem: Label {
            leftPadding: parent.indicator.width + parent.spacing
            text: parent.text
            font: parent.font
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }
    SaveErrorLabel {
        objectName: "oximeterAutoConnectError"
        text: panelModel.autoConnectFailure.text
    }
    Label {
        objectName: "oximeterHint"
        visible: panelModel.showsHint
        Layout.fillWidth: true
        text: "Put a finger in the oximeter. Readings start after a few seconds."
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 15
        color: ColorRoles.color("secondary")
    }
    ColumnLayout {
        objectName: "oximeterLive"
        visible: panelModel.isConnected
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: panelModel.strips
            RowLayout {
                id: strip
                required property var modelData
                required property int index
                objectName: "oximeterStrip_" + index
                Layout.fillWidth: true
                spacing: 10
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.title
                Accessible.description: modelData.accessibleValue
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Repeater {
                        model: strip.modelData.yLabels
                        ChartRule {
                            required property var modelData
                            anchors.fill: parent
                            anchors.rightMargin: 28
                            value: modelData.value
                            domain: strip.modelData.yDomain
                            color: ColorRoles.color("secondary", 0.2)
                        }
                    }
                    ChartLine {
                        anchors.fill: parent
                        anchors.rightMargin: 28
                        points: strip.modelData.points
                        xDomain: strip.modelData.xDomain
                        yDomain: strip.modelData.yDomain
                        color: ColorRoles.color(strip.modelData.lineColor)
                    }
                    ChartAxisLabels {
                        vertical: true
                        width: 24
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        labels: strip.modelData.yLabels
                        domain: strip.modelData.yDomain
                        color: ColorRoles.color("secondary")
                    }
                }
                Column {
                    Layout.preferredWidth: 84
                    spacing: 0
                    Label {
                        objectName: "oximeterValue"
                        anchors.right: parent.right
                        text: strip.modelData.valueText
                        textFormat: Text.PlainText
                        font.pixelSize: 26
                        font.weight: Font.DemiBold
                        color: ColorRoles.color(strip.modelData.color)
                    }
                    Label {
                        anchors.right: parent.right
                        text: strip.modelData.caption
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: ColorRoles.color("secondary")
                    }
                }
            }
        }
        Label {
            text: "The last 2 minutes"
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: ColorRoles.color("secondary", 0.6)
        }
    }
    ChartLine {
        objectName: "oximeterPulseWave"
        visible: panelModel.isConnected && panelModel.waveform.length > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        clip: true
        points: panelModel.waveform
        xDomain: panelModel.waveformX
        yDomain: panelModel.waveformY
        color: ColorRoles.color("pink")
        Accessible.role: Accessible.Chart
        Accessible.name: "Pulse wave"
    }
    Label {
        objectName: "oximeterLastNote"
        visible: text !== ""
        Layout.fillWidth: true
        text: panelModel.lastOximeterNote
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 15
        color: ColorRoles.color("secondary")
    }
}
