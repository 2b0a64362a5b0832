import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// The chart items over fixture data: an area under a line, the zero rule, a dashed target rule,
// a shaded band, a vertical rule and both axes.
ApplicationWindow {
    id: gallery

    required property var points
    required property chartDomain xDomain
    required property chartDomain yDomain
    required property var xLabels
    required property var yLabels

    width: 420
    height: 320
    visible: true
    Material.accent: Material.Teal

    Item {
        id: frame
        anchors.fill: parent
        anchors.margins: 16

        ChartAxisLabels {
            id: yAxis
            objectName: "yAxis"
            vertical: true
            labels: gallery.yLabels
            domain: gallery.yDomain
            anchors.left: parent.left
            anchors.top: plot.top
            anchors.bottom: plot.bottom
        }
        Item {
            id: plot
            objectName: "plot"
            anchors.left: yAxis.right
            anchors.leftMargin: 6
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: xAxis.top
            clip: true

            ChartBand {
                anchors.fill: parent
                from: 5
                to: 12
                domain: gallery.xDomain
                color: "#2000bcd4"
            }
            ChartArea {
                anchors.fill: parent
                points: gallery.points
                xDomain: gallery.xDomain
                yDomain: gallery.yDomain
            }
            ChartLine {
                objectName: "line"
                anchors.fill: parent
                points: gallery.points
                xDomain: gallery.xDomain
                yDomain: gallery.yDomain
                color: "#1976d2"
            }
            ChartRule {
                anchors.fill: parent
                value: 0
                domain: gallery.yDomain
                color: "#99757575"
            }
            ChartRule {
                anchors.fill: parent
                value: -25
                domain: gallery.yDomain
                color: "orange"
                lineWidth: 2
                dashed: true
            }
            ChartRule {
                anchors.fill: parent
                value: 20
                domain: gallery.xDomain
                vertical: true
                color: "orange"
                dashed: true
            }
        }
        ChartAxisLabels {
            id: xAxis
            labels: gallery.xLabels
            domain: gallery.xDomain
            anchors.left: plot.left
            anchors.right: plot.right
            anchors.bottom: parent.bottom
        }
    }
}
