import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The holds of the stored tests over their dates, with the first contractions when there are any;
// a mark on each point while the model shows them.
ColumnLayout {
    id: chart

    required property FreedivingModel model

    spacing: 4
    Accessible.role: Accessible.Chart
    Accessible.name: "Hold and first contraction over time"

    Label {
        Layout.alignment: Qt.AlignRight
        text: "seconds"
        font.pixelSize: 11
        color: ColorRoles.color("secondary")
    }
    Item {
        objectName: "freedivingPlotArea"
        Layout.fillWidth: true
        // Grows with the text, as its labels do.
        Layout.preferredHeight: 140 * TypeSize.scale
        Item {
            id: plot
            anchors.left: parent.left
            anchors.right: yAxis.left
            anchors.rightMargin: 4
            anchors.top: parent.top
            anchors.bottom: xAxis.top
            Repeater {
                model: chart.model.chartYLabels
                ChartRule {
                    required property var modelData
                    anchors.fill: parent
                    value: modelData.value
                    domain: chart.model.chartY
                    color: ColorRoles.color("secondary", 0.2)
                }
            }
            Repeater {
                model: [{ points: chart.model.holdPoints, color: "accent" },
                        { points: chart.model.contractionPoints, color: "orange" }]
                Item {
                    id: series
                    required property var modelData
                    anchors.fill: parent
                    ChartLine {
                        anchors.fill: parent
                        points: series.modelData.points
                        xDomain: chart.model.chartX
                        yDomain: chart.model.chartY
                        color: ColorRoles.color(series.modelData.color)
                    }
                    Repeater {
                        objectName: "chartMarks"
                        model: chart.model.showsPoints ? series.modelData.points : []
                        Rectangle {
                            required property var modelData
                            width: 7
                            height: 7
                            radius: series.modelData.color === "accent" ? 3.5 : 0
                            x: ChartGeometry.x(modelData.x, chart.model.chartX, plot.width) - 3.5
                            y: ChartGeometry.y(modelData.y, chart.model.chartY, plot.height) - 3.5
                            color: ColorRoles.color(series.modelData.color)
                        }
                    }
                }
            }
        }
        ChartAxisLabels {
            id: yAxis
            vertical: true
            anchors.right: parent.right
            anchors.top: plot.top
            anchors.bottom: plot.bottom
            labels: chart.model.chartYLabels
            domain: chart.model.chartY
            color: ColorRoles.color("secondary")
        }
        ChartAxisLabels {
            id: xAxis
            anchors.left: plot.left
            anchors.right: plot.right
            anchors.bottom: parent.bottom
            labels: chart.model.chartXLabels
            domain: chart.model.chartX
            color: ColorRoles.color("secondary")
        }
    }
    Row {
        objectName: "chartLegend"
        visible: chart.model.showsLegend
        spacing: 14
        Repeater {
            model: [{ name: "Hold", color: "accent" }, { name: "First contraction", color: "orange" }]
            Row {
                required property var modelData
                spacing: 4
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: ColorRoles.color(modelData.color)
                }
                Label {
                    text: modelData.name
                    font.pixelSize: 11
                    color: ColorRoles.color("secondary")
                }
            }
        }
    }
}
