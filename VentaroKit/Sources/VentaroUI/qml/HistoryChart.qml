import QtQuick
import QtQuick.Layouts
import Ventaro.UI

// A chart of stored records: a line per series (with a circle on each point when asked), the
// zero rule, the axis labels and titles, and a legend when there is more than one series.
Item {
    id: root

    required property historyChart chart

    implicitHeight: 200
    Accessible.role: Accessible.Chart
    Accessible.name: chart.accessibleName

    Text {
        id: yTitle
        text: root.chart.yTitle
        textFormat: Text.PlainText
        color: ColorRoles.color("secondary")
        font.pixelSize: 11
    }
    RowLayout {
        objectName: "historyChartLegend"
        visible: root.chart.showsLegend
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 10
        Repeater {
            model: root.chart.showsLegend ? root.chart.series : []
            RowLayout {
                required property var modelData
                spacing: 4
                Rectangle {
                    implicitWidth: 8
                    implicitHeight: 8
                    radius: 4
                    color: modelData.color
                }
                Text {
                    text: modelData.name
                    textFormat: Text.PlainText
                    color: ColorRoles.color("secondary")
                    font.pixelSize: 11
                }
            }
        }
    }
    ChartAxisLabels {
        id: yAxis
        vertical: true
        labels: root.chart.yLabels
        domain: root.chart.yDomain
        color: ColorRoles.color("secondary")
        anchors.left: parent.left
        anchors.top: plot.top
        anchors.bottom: plot.bottom
    }
    Item {
        id: plot
        objectName: "historyPlot"
        anchors.left: yAxis.right
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.top: yTitle.bottom
        anchors.topMargin: 4
        anchors.bottom: xAxis.top

        ChartRule {
            anchors.fill: parent
            visible: root.chart.hasZeroRule
            value: 0
            domain: root.chart.yDomain
            color: ColorRoles.color("secondary", 0.6)
        }
        Repeater {
            model: root.chart.series
            Item {
                id: series
                required property var modelData
                anchors.fill: parent
                ChartLine {
                    anchors.fill: parent
                    clip: true
                    points: series.modelData.points
                    xDomain: root.chart.xDomain
                    yDomain: root.chart.yDomain
                    color: series.modelData.color
                }
                Repeater {
                    model: root.chart.showsPoints ? series.modelData.points : []
                    Rectangle {
                        required property point modelData
                        width: 7
                        height: 7
                        radius: 3.5
                        color: series.modelData.color
                        x: ChartGeometry.x(modelData.x, root.chart.xDomain, plot.width) - width / 2
                        y: ChartGeometry.y(modelData.y, root.chart.yDomain, plot.height) - height / 2
                        visible: isFinite(x) && isFinite(y)
                    }
                }
            }
        }
    }
    ChartAxisLabels {
        id: xAxis
        labels: root.chart.xLabels
        domain: root.chart.xDomain
        color: ColorRoles.color("secondary")
        anchors.left: plot.left
        anchors.right: plot.right
        anchors.bottom: xTitle.visible ? xTitle.top : parent.bottom
    }
    Text {
        id: xTitle
        visible: text.length > 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: root.chart.xTitle
        textFormat: Text.PlainText
        color: ColorRoles.color("secondary")
        font.pixelSize: 11
    }
}
