import QtQuick
import QtQuick.Controls
import Ventaro.UI

// One vital sign over session time: the holds shaded, a line per run of readings, the dashed
// contraction rule with its caption, value labels on the trailing side and time labels below.
Item {
    id: root

    required property vitalChart chart

    implicitHeight: 160
    Accessible.role: Accessible.Chart
    Accessible.name: chart.accessibleName
    Accessible.description: chart.spokenValue

    Text {
        id: title
        visible: text.length > 0
        height: visible ? implicitHeight : 0
        anchors.right: parent.right
        text: root.chart.yTitle
        textFormat: Text.PlainText
        color: ColorRoles.color("secondary")
        font.pixelSize: 11
    }
    Item {
        id: plot
        objectName: "vitalPlot"
        clip: true
        anchors.left: parent.left
        anchors.right: yAxis.left
        anchors.rightMargin: 4
        anchors.top: title.bottom
        anchors.topMargin: root.chart.hasContraction ? caption.height + 2 : 2
        anchors.bottom: xAxis.top

        Repeater {
            model: root.chart.holds
            ChartBand {
                required property var modelData
                anchors.fill: parent
                from: modelData.from
                to: modelData.to
                domain: root.chart.xDomain
                color: ColorRoles.color("accent", 0.14)
            }
        }
        Repeater {
            model: root.chart.yLabels
            ChartRule {
                required property var modelData
                anchors.fill: parent
                value: modelData.value
                domain: root.chart.yDomain
                color: ColorRoles.color("secondary", 0.2)
            }
        }
        Repeater {
            model: root.chart.runs
            ChartLine {
                required property var modelData
                objectName: "vitalRun"
                anchors.fill: parent
                points: modelData
                xDomain: root.chart.xDomain
                yDomain: root.chart.yDomain
                color: root.chart.lineColor
            }
        }
        ChartRule {
            id: contractionRule
            objectName: "contractionRule"
            anchors.fill: parent
            visible: root.chart.hasContraction
            vertical: true
            value: root.chart.contraction
            domain: root.chart.xDomain
            color: ColorRoles.color("orange")
            lineWidth: 2
            dashed: true
        }
    }
    Text {
        id: caption
        visible: root.chart.hasContraction
        x: Math.max(0, Math.min(plot.width - width, contractionRule.position))
        y: plot.y - height - 1
        text: root.chart.contractionCaption
        textFormat: Text.PlainText
        color: ColorRoles.color("orange")
        font.pixelSize: 11
    }
    ChartAxisLabels {
        id: yAxis
        vertical: true
        width: root.chart.compact ? 30 : implicitWidth
        anchors.right: parent.right
        anchors.top: plot.top
        anchors.bottom: plot.bottom
        labels: root.chart.yLabels
        domain: root.chart.yDomain
        color: ColorRoles.color("secondary")
    }
    ChartAxisLabels {
        id: xAxis
        visible: root.chart.xLabels.length > 0
        height: visible ? implicitHeight : 0
        anchors.left: plot.left
        anchors.right: plot.right
        anchors.bottom: parent.bottom
        labels: root.chart.xLabels
        domain: root.chart.xDomain
        color: ColorRoles.color("secondary")
    }
}
