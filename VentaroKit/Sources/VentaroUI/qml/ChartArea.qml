import QtQuick
import QtQuick.Shapes
import Ventaro.UI

// The area between a line through data points and a baseline, across the item's own size.
Shape {
    id: chart

    required property var points
    required property chartDomain xDomain
    required property chartDomain yDomain
    property real baseValue: 0
    property color color: "#402196f3"

    ShapePath {
        strokeColor: "transparent"
        fillColor: chart.color
        PathPolyline {
            path: ChartGeometry.area(chart.points, chart.xDomain, chart.yDomain, chart.width, chart.height,
                                     chart.baseValue)
        }
    }
}
