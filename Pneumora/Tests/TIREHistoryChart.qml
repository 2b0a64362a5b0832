import QtQuick
import QtQuick.Controls
import Pneumora
import Ventaro.UI

// The total SMIP of every saved test over time, each test a circled point; one element for a
// screen reader with the tests' summary.
Item {
    id: chart

    required property TIREHistoryModel history

    Accessible.role: Accessible.Chart
    Accessible.name: "Total SMIP over time"
    Accessible.description: history.summary

    Text {
        id: axisTitle
        Accessible.ignored: true
        text: "Total SMIP, cmH₂O·s"
        textFormat: Text.PlainText
        color: ColorRoles.color("secondary")
        font.pixelSize: 11
    }
    ChartAxisLabels {
        id: yAxis
        Accessible.ignored: true
        vertical: true
        labels: chart.history.yLabels
        domain: chart.history.yDomain
        color: ColorRoles.color("secondary")
        anchors.left: parent.left
        anchors.top: plot.top
        anchors.bottom: plot.bottom
    }
    Item {
        id: plot
        Accessible.ignored: true
        anchors.left: yAxis.right
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.top: axisTitle.bottom
        anchors.topMargin: 6
        anchors.bottom: xAxis.top

        ChartRule {
            anchors.fill: parent
            value: 0
            domain: chart.history.yDomain
            color: ColorRoles.color("secondary", 0.6)
        }
        ChartLine {
            anchors.fill: parent
            points: chart.history.points
            xDomain: chart.history.xDomain
            yDomain: chart.history.yDomain
            color: ColorRoles.color("accent")
        }
        Repeater {
            model: ChartGeometry.line(chart.history.points, chart.history.xDomain, chart.history.yDomain,
                                      plot.width, plot.height)
            Rectangle {
                required property point modelData
                x: modelData.x - 4
                y: modelData.y - 4
                width: 8
                height: 8
                radius: 4
                color: ColorRoles.color("accent")
            }
        }
    }
    ChartAxisLabels {
        id: xAxis
        Accessible.ignored: true
        labels: chart.history.xLabels
        domain: chart.history.xDomain
        color: ColorRoles.color("secondary")
        anchors.left: plot.left
        anchors.right: plot.right
        anchors.bottom: parent.bottom
    }
}
