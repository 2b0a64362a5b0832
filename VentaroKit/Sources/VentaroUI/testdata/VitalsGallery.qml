import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// The vital-sign views over fixture data: heart-rate and SpO₂ charts with holds, a gap and a
// contraction, a compact perfusion lane, the hold blocks, the live line, the recovery recording
// and the SpO₂ lag switch.
ApplicationWindow {
    id: gallery

    required property vitalChart heartRate
    required property vitalChart oxygen
    required property vitalChart perfusion
    required property var holdRows
    required property liveVitalsLine liveLine
    required property recoveryRecordingView recording
    required property recoveryRecordingView recorded
    required property oxygenLagToggle lagToggle
    property bool lagOn: false

    width: 820
    height: 760
    visible: true
    Material.accent: Material.Teal

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 24

        ColumnLayout {
            Layout.preferredWidth: 420
            Layout.fillHeight: true
            spacing: 8

            VitalChart {
                objectName: "heartRateChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                chart: gallery.heartRate
            }
            VitalChart {
                objectName: "oxygenChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                chart: gallery.oxygen
            }
            VitalChart {
                objectName: "perfusionChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 90
                chart: gallery.perfusion
            }
            Item { Layout.fillHeight: true }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 16

            LiveVitalsLine {
                objectName: "liveVitalsLine"
                line: gallery.liveLine
            }
            HeartRateHoldsView {
                Layout.fillWidth: true
                rows: gallery.holdRows
            }
            RecoveryRecordingView {
                Layout.fillWidth: true
                recovery: gallery.recording
            }
            RecoveryRecordingView {
                Layout.fillWidth: true
                recovery: gallery.recorded
            }
            OxygenLagToggle {
                Layout.fillWidth: true
                toggle: gallery.lagToggle
                isOn: gallery.lagOn
                onToggled: on => gallery.lagOn = on
            }
            Item { Layout.fillHeight: true }
        }
    }
}
