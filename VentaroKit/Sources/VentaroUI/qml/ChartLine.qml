import QtQuick
import QtQuick.Shapes
import Ventaro.UI

// A line through data points across the item's own size.
Shape {
    id: chart

    required property var points
    required property chartDomain xDomain
    required property chartDomain yDomain
    property color color: "black"
    property real lineWidth: 2
    property bool dashed: false
    property real dashOn: 6   // pixels
    property real dashOff: 4

    ShapePath {
        strokeColor: chart.color
        strokeWidth: chart.lineWidth
        fillColor: "transparent"
        joinStyle: ShapePath.RoundJoin
        capStyle: ShapePath.RoundCap
        strokeStyle: chart.dashed ? ShapePath.DashLine : ShapePath.SolidLine
        dashPattern: [chart.dashOn / chart.lineWidth, chart.dashOff / chart.lineWidth]
        PathPolyline {
            path: ChartGeometry.line(chart.points, chart.xDomain, chart.yDomain, chart.width, chart.height)
        }
    }
}
