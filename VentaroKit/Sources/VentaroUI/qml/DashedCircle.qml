import QtQuick
import QtQuick.Shapes

// A circle outline dashed 5 on and 5 off.
Shape {
    id: root

    property real diameter: 100
    property color color: "gray"
    property real lineWidth: 2

    width: diameter
    height: diameter

    ShapePath {
        strokeColor: root.color
        strokeWidth: root.lineWidth
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        dashPattern: [5 / root.lineWidth, 5 / root.lineWidth]
        PathAngleArc {
            centerX: root.diameter / 2
            centerY: root.diameter / 2
            radiusX: root.diameter / 2 - root.lineWidth / 2
            radiusY: root.diameter / 2 - root.lineWidth / 2
            startAngle: 0
            sweepAngle: 360
        }
    }
}
