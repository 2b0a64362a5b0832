import QtQuick
import Ventaro.UI

// The live pressure chart: the trace's last window as an area under a line, the zero rule and,
// when the phase has a target, the dashed target rule with its caption.
Item {
    id: root

    required property pressureChart chart

    // Below this its labels would print over each other.
    readonly property real leastHeight: chart.leastHeight(labelMetrics.height)

    implicitHeight: 220
    Accessible.role: Accessible.Chart
    Accessible.name: chart.accessibleName
    Accessible.description: chart.spokenValue

    FontMetrics {
        id: labelMetrics
        font.pixelSize: 11
    }
    Text {
        id: unitLabel
        text: root.chart.unit
        textFormat: Text.PlainText
        color: ColorRoles.color("secondary")
        font.pixelSize: 11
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
        objectName: "pressurePlot"
        clip: true
        anchors.left: yAxis.right
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.top: unitLabel.bottom
        anchors.topMargin: 2
        anchors.bottom: xAxis.top

        ChartArea {
            anchors.fill: parent
            points: root.chart.points
            xDomain: root.chart.xDomain
            yDomain: root.chart.yDomain
            color: ColorRoles.color("accent", 0.25)
        }
        ChartLine {
            anchors.fill: parent
            points: root.chart.points
            xDomain: root.chart.xDomain
            yDomain: root.chart.yDomain
            color: ColorRoles.color("accent")
        }
        ChartRule {
            anchors.fill: parent
            value: 0
            domain: root.chart.yDomain
            color: ColorRoles.color("secondary", 0.6)
        }
        ChartRule {
            id: targetRule
            objectName: "targetRule"
            anchors.fill: parent
            visible: root.chart.hasTarget
            value: root.chart.target
            domain: root.chart.yDomain
            color: ColorRoles.color("orange")
            lineWidth: 2
            dashed: true
        }
        Text {
            visible: root.chart.hasTarget
            x: 4
            y: Math.max(0, targetRule.position - height - 1)
            text: root.chart.targetCaption
            textFormat: Text.PlainText
            color: ColorRoles.color("orange")
            font.pixelSize: 11
        }
    }
    ChartAxisLabels {
        id: xAxis
        labels: root.chart.xLabels
        domain: root.chart.xDomain
        color: ColorRoles.color("secondary")
        anchors.left: plot.left
        anchors.right: plot.right
        anchors.bottom: parent.bottom
    }
}
