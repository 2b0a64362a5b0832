import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// The live session components over fixture data: the pressure chart with a target, the gauge, the
// circle, the dial boxes, the three pause banners, a comparison as a grid and stacked, and the
// sound toggles.
ApplicationWindow {
    id: gallery

    required property pressureChart chart
    required property pressureGauge gauge
    required property real circleScale
    required property var dialBoxes
    required property var banners
    required property comparisonTable comparison
    required property ProfileStore profile

    width: 820
    height: 900
    visible: true
    Material.accent: Material.Teal

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 24

        ColumnLayout {
            Layout.preferredWidth: 380
            Layout.fillHeight: true
            spacing: 16

            PressureChart {
                objectName: "pressureChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 220
                chart: gallery.chart
            }
            RowLayout {
                spacing: 24
                PressureGauge {
                    objectName: "pressureGauge"
                    Layout.preferredHeight: 200
                    gauge: gallery.gauge
                }
                BreathingCircle {
                    objectName: "breathingCircle"
                    size: 200
                    circleScale: gallery.circleScale
                }
            }
            DialInstruction {
                objectName: "dialInstruction"
                Layout.alignment: Qt.AlignHCenter
                boxes: gallery.dialBoxes
            }
            SoundToggles {
                objectName: "soundToggles"
                Layout.alignment: Qt.AlignHCenter
                profile: gallery.profile
                includeCallouts: true
            }
            Item { Layout.fillHeight: true }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 12

            Repeater {
                model: gallery.banners
                PauseBanner {
                    required property var modelData
                    Layout.fillWidth: true
                    banner: modelData
                }
            }
            ComparisonGrid {
                objectName: "comparisonWide"
                Layout.fillWidth: true
                table: gallery.comparison
            }
            ComparisonGrid {
                objectName: "comparisonNarrow"
                Layout.preferredWidth: 200
                table: gallery.comparison
            }
            Item { Layout.fillHeight: true }
        }
    }
}
