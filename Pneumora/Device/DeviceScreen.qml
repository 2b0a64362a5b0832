import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The trainer's diagnostics: status and connection, the oximeter, the live pressure, the device's
// identity and calibration, the actions and, while it runs, the probe of unknown characteristics.
Page {
    id: screen

    readonly property DeviceScreenModel device: DeviceScreenModel {}

    background: Rectangle { color: Material.theme === Material.Dark ? "#000000" : "#f2f2f7" }

    FrameAnimation {
        running: screen.visible
        onTriggered: screen.device.sampleFrame()
    }

    Flickable {
        objectName: "deviceScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: Math.max(16, (parent.width - width) / 2)
            y: 16
            width: Math.min(TypeSize.readableWidth, parent.width - 32)
            spacing: 20

            FormSection {
                Label {
                    objectName: "statusText"
                    Layout.fillWidth: true
                    text: screen.device.statusText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 17
                    font.bold: true
                }
                Button {
                    objectName: "connectButton"
                    visible: screen.device.connectLabel !== ""
                    text: screen.device.connectLabel
                    font.capitalization: Font.MixedCase
                    flat: true
                    Material.foreground: text === "Disconnect" ? ColorRoles.color("red") : Material.accent
                    onClicked: screen.device.connectOrDisconnect()
                }
                Switch {
                    objectName: "autoConnectSwitch"
                    Layout.fillWidth: true
                    text: "Connect automatically"
                    checked: screen.device.autoConnect
                    onToggled: screen.device.autoConnect = checked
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
                    objectName: "autoConnectError"
                    text: screen.device.autoConnectFailure.text
                }
            }

            FormSection {
                heading: "Pulse oximeter"
                OximeterPanel {
                    Layout.fillWidth: true
                    oximeter: ScreenServices.oximeterDevice
                }
            }

            FormSection {
                heading: "Live pressure"
                Label {
                    objectName: "pressureReadout"
                    font.family: DigitFont.family
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.device.pressureText
                    textFormat: Text.PlainText
                    font.pixelSize: 44
                    font.weight: Font.DemiBold
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                    Accessible.role: Accessible.Chart
                    Accessible.name: "Live pressure"

                    Text {
                        id: unit
                        text: "hPa"
                        color: ColorRoles.color("secondary")
                        font.pixelSize: 11
                    }
                    ChartAxisLabels {
                        id: yAxis
                        vertical: true
                        labels: screen.device.chartYLabels
                        domain: screen.device.chartY
                        color: ColorRoles.color("secondary")
                        anchors.left: parent.left
                        anchors.top: plot.top
                        anchors.bottom: plot.bottom
                    }
                    ChartLine {
                        id: plot
                        objectName: "pressureLine"
                        anchors.left: yAxis.right
                        anchors.leftMargin: 4
                        anchors.right: parent.right
                        anchors.top: unit.bottom
                        anchors.topMargin: 2
                        anchors.bottom: xAxis.top
                        points: screen.device.chartPoints
                        xDomain: screen.device.chartX
                        yDomain: screen.device.chartY
                        color: ColorRoles.color("accent")
                    }
                    ChartAxisLabels {
                        id: xAxis
                        labels: screen.device.chartXLabels
                        domain: screen.device.chartX
                        color: ColorRoles.color("secondary")
                        anchors.left: plot.left
                        anchors.right: plot.right
                        anchors.bottom: sample.top
                    }
                    Text {
                        id: sample
                        anchors.horizontalCenter: plot.horizontalCenter
                        anchors.bottom: parent.bottom
                        text: "Sample"
                        color: ColorRoles.color("secondary")
                        font.pixelSize: 11
                    }
                }
            }

            FormSection {
                heading: "Device"
                Repeater {
                    model: screen.device.identityRows
                    DeviceRow {
                        required property var modelData
                        title: modelData.title
                        value: modelData.value
                    }
                }
                RowLayout {
                    visible: screen.device.showsFormula
                    Layout.fillWidth: true
                    Label { text: "Pressure formula" }
                    AppComboBox {
                        objectName: "formulaPicker"
                        Layout.fillWidth: true
                        model: screen.device.formulaTitles
                        currentIndex: screen.device.formulaIndex
                        onActivated: index => screen.device.formulaIndex = index
                    }
                }
                SaveErrorLabel {
                    objectName: "formulaError"
                    text: screen.device.formulaFailure.text
                }
                Repeater {
                    model: screen.device.measurementRows
                    DeviceRow {
                        required property var modelData
                        title: modelData.title
                        value: modelData.value
                    }
                }
            }

            FormSection {
                objectName: "actionsSection"
                visible: screen.device.showsActions
                Button {
                    objectName: "remeasureButton"
                    visible: screen.device.showsRemeasure
                    text: "Measure drift again"
                    font.capitalization: Font.MixedCase
                    flat: true
                    onClicked: screen.device.remeasureDrift()
                }
                ItemDelegate {
                    // A list row of the style takes no keyboard focus; here Tab stops at it.
                    focusPolicy: Qt.StrongFocus
                    objectName: "servicesLink"
                    visible: screen.device.servicesLinkText !== ""
                    Layout.fillWidth: true
                    text: screen.device.servicesLinkText
                    font.capitalization: Font.MixedCase
                    onClicked: screen.StackView.view.push(Qt.resolvedUrl("DeviceServicesList.qml"),
                                                          { title: "Bluetooth services", device: screen.device })
                }
                Button {
                    objectName: "probeButton"
                    visible: screen.device.probeButtonText !== ""
                    text: screen.device.probeButtonText
                    font.capitalization: Font.MixedCase
                    flat: true
                    onClicked: screen.device.toggleProbe()
                }
            }

            FormSection {
                objectName: "probeSection"
                visible: screen.device.hasProbe
                heading: "Unknown characteristics (read only)"
                Repeater {
                    model: screen.device.probeRows
                    ProbeRow {
                        required property var modelData
                        probe: modelData
                    }
                }
                Repeater {
                    model: screen.device.probeValues
                    ColumnLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            text: modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            color: Material.secondaryTextColor
                        }
                        TextEdit {
                            objectName: "probeValue"
                            Layout.fillWidth: true
                            text: modelData.value
                            textFormat: TextEdit.PlainText
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.Wrap
                            color: Material.foreground
                            font.pixelSize: 15
                        }
                    }
                }
            }
        }
    }
}
