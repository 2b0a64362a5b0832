import QtQuick
import QtQuick.Shapes
import Ventaro.UI

// The pressure-tracking field: the zero line, the orange band and target line, the user's line and
// its dot, and the two direction labels, on a faint rounded background. The lines keep to the
// plot, the field less a band at the top and bottom, so that a line at its limit stays clear of
// the labels and the rounded corners; nothing is drawn outside the field.
Item {
    id: root

    required property trackingCanvas canvas
    // The size the canvas's points are laid out in.
    readonly property alias plotWidth: plot.width
    readonly property alias plotHeight: plot.height

    clip: true

    Accessible.role: Accessible.Graphic
    Accessible.name: canvas.accessibleName
    Accessible.description: canvas.spokenValue

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: ColorRoles.color("quaternary", 0.35)
    }

    Item {
        id: plot
        objectName: "trackingPlot"
        anchors.fill: parent
        anchors.topMargin: 24
        anchors.bottomMargin: 24

        Shape {
            objectName: "trackingShapes"
            anchors.fill: parent

            ShapePath {
                strokeColor: ColorRoles.color("secondary", 0.35)
                strokeWidth: 1
                fillColor: "transparent"
                startX: 0
                startY: root.canvas.zeroY
                PathLine { x: plot.width; y: root.canvas.zeroY }
            }
            ShapePath {
                strokeColor: "transparent"
                fillColor: ColorRoles.color("orange", 0.18)
                PathPolyline { path: root.canvas.band }
            }
            ShapePath {
                strokeColor: ColorRoles.color("orange")
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathPolyline { path: root.canvas.target }
            }
            ShapePath {
                strokeColor: ColorRoles.color(root.canvas.userRole)
                strokeWidth: 4
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathPolyline { path: root.canvas.user }
            }
        }

        Rectangle {
            objectName: "trackingDot"
            visible: root.canvas.hasDot
            x: root.canvas.dot.x - 8
            y: root.canvas.dot.y - 8
            width: 16
            height: 16
            radius: 8
            color: ColorRoles.color(root.canvas.userRole)
        }
    }

    Text {
        x: 6
        y: 6
        text: "Breath in"
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: ColorRoles.color("secondary")
    }
    Text {
        x: 6
        y: root.height - height - 6
        text: "Breath out"
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: ColorRoles.color("secondary")
    }
}
