import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// A session's vitals as stacked lanes over one time axis, under the strip of what the session
// asked for when; the help explains how to read them.
ColumnLayout {
    id: timeline

    required property VitalsTimelineModel model
    property real stripHeight: 80
    // The strip ends where the lanes' plots do: before a compact vital chart's value axis and gap.
    readonly property real plotInset: timeline.model.lanes.length > 0 ? 34 : 0

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Label {
            text: SymbolFont.icon("waveform.path.ecg")
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: 18
        }
        Label {
            text: "Vitals"
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        Item { Layout.fillWidth: true }
        ToolButton {
            objectName: "vitalsHelpButton"
            text: SymbolFont.icon("questionmark.circle")
            font.family: SymbolFont.family
            Accessible.name: "How to read the vitals"
            onClicked: help.open()
        }
    }

    ColumnLayout {
        objectName: "phaseStrip"
        visible: timeline.model.showsStrip
        Layout.fillWidth: true
        spacing: 4
        Item {
            Layout.fillWidth: true
            Layout.rightMargin: timeline.plotInset
            Layout.preferredHeight: 24
            Accessible.name: "Instructions"
            Accessible.description: timeline.model.spokenStrip
            Repeater {
                model: timeline.model.strip
                Rectangle {
                    required property var modelData
                    x: modelData.x * parent.width
                    width: modelData.width * parent.width
                    height: parent.height
                    color: ColorRoles.color(modelData.color)
                    Label {
                        anchors.centerIn: parent
                        visible: modelData.showsName
                        text: modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        color: "white"
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, parent.width)
                    }
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: timeline.model.legend
                Row {
                    required property var modelData
                    spacing: 4
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 2
                        color: ColorRoles.color(modelData.color)
                    }
                    Label {
                        text: modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        color: ColorRoles.color("secondary")
                    }
                }
            }
        }
    }

    Repeater {
        model: timeline.model.lanes
        ColumnLayout {
            id: lane
            required property var modelData
            required property int index
            objectName: "vitalsLane_" + index
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Rectangle { width: 8; height: 8; radius: 4; color: ColorRoles.color(lane.modelData.color) }
                Label {
                    text: lane.modelData.title
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: ColorRoles.color("secondary")
                }
                Label {
                    text: lane.modelData.unit
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: ColorRoles.color("secondary", 0.7)
                }
                Item { Layout.fillWidth: true }
                Label {
                    objectName: "laneRange"
                    text: lane.modelData.range
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: ColorRoles.color("secondary")
                }
            }
            VitalChart {
                objectName: "laneChart"
                Layout.fillWidth: true
                Layout.preferredHeight: timeline.stripHeight
                chart: lane.modelData.chart
            }
        }
    }

    ModalDialog {
        id: help
        objectName: "vitalsHelp"
        preferredWidth: 420
        ScrollView {
            anchors.fill: parent
            contentWidth: availableWidth
            ColumnLayout {
                width: parent.width
                spacing: 14
                Label {
                    text: timeline.model.helpTitle
                    font.pixelSize: 22
                    font.bold: true
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                Repeater {
                    model: timeline.model.helpSections
                    ColumnLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 4
                        Label { text: modelData.title; font.weight: Font.DemiBold; Layout.fillWidth: true }
                        Label { text: modelData.text; wrapMode: Text.WordWrap; Layout.fillWidth: true }
                    }
                }
            }
        }
    }
}
