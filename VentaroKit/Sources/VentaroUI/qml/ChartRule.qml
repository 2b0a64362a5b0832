import QtQuick
import QtQuick.Shapes
import Ventaro.UI

// A rule across the item at one value: horizontal at a y value, or vertical at an x value.
Shape {
    id: chart

    required property real value
    required property chartDomain domain
    property bool vertical: false
    property color color: "gray"
    property real lineWidth: 1
    property bool dashed: false
    property real dashOn: 6   // pixels
    property real dashOff: 4
    readonly property real position: vertical ? ChartGeometry.x(value, domain, width)
                                              : ChartGeometry.y(value, domain, height)

    visible: isFinite(position)

    ShapePath {
        strokeColor: chart.color
        strokeWidth: chart.lineWidth
        fillColor: "transparent"
        strokeStyle: chart.dashed ? ShapePath.DashLine : ShapePath.SolidLine
        dashPattern: [chart.dashOn / chart.lineWidth, chart.dashOff / chart.lineWidth]
        startX: chart.vertical ? chart.position : 0
        startY: chart.vertical ? 0 : chart.position
        PathLine {
            x: chart.vertical ? chart.position : chart.width
            y: chart.vertical ? chart.height : chart.position
        }
    }
}
