import QtQuick
import QtQuick.Shapes

// Paints the corners of the item it fills outside a rounded rectangle in the colour around that
// item, so what the item draws ends at the rounded edge: clipping to a rounded shape needs a
// shader the software renderer lacks.
Shape {
    id: corners

    property real radius: 12
    property color color
    readonly property real r: Math.min(radius, width / 2, height / 2)

    ShapePath {
        strokeColor: "transparent"
        fillColor: corners.color
        startX: 0
        startY: 0
        PathLine { x: corners.r; y: 0 }
        PathArc { x: 0; y: corners.r; radiusX: corners.r; radiusY: corners.r; direction: PathArc.Counterclockwise }
        PathLine { x: 0; y: 0 }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: corners.color
        startX: corners.width
        startY: 0
        PathLine { x: corners.width; y: corners.r }
        PathArc {
            x: corners.width - corners.r; y: 0
            radiusX: corners.r; radiusY: corners.r
            direction: PathArc.Counterclockwise
        }
        PathLine { x: corners.width; y: 0 }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: corners.color
        startX: corners.width
        startY: corners.height
        PathLine { x: corners.width - corners.r; y: corners.height }
        PathArc {
            x: corners.width; y: corners.height - corners.r
            radiusX: corners.r; radiusY: corners.r
            direction: PathArc.Counterclockwise
        }
        PathLine { x: corners.width; y: corners.height }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: corners.color
        startX: 0
        startY: corners.height
        PathLine { x: 0; y: corners.height - corners.r }
        PathArc { x: corners.r; y: corners.height; radiusX: corners.r; radiusY: corners.r; direction: PathArc.Counterclockwise }
        PathLine { x: 0; y: corners.height }
    }
}
