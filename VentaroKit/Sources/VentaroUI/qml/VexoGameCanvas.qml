import QtQuick
import QtQuick.Shapes
import Ventaro.UI

// The ship game's field: a night sky, the stars in three layers, the rocks, the orbs with their
// plus and the ship with its flame. Its height follows its width (the field's 2:1).
Item {
    id: root

    required property vexoGameCanvas canvas

    Accessible.role: Accessible.Graphic
    Accessible.name: canvas.accessibleName
    Accessible.description: canvas.spokenValue

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.05, 0.07, 0.18, 1) }
            GradientStop { position: 1; color: Qt.rgba(0.12, 0.10, 0.30, 1) }
        }
    }

    Shape {
        objectName: "gameShapes"
        anchors.fill: parent

        ShapePath {
            strokeColor: "transparent"
            fillColor: Qt.rgba(1, 1, 1, root.canvas.starOpacities[0])
            PathMultiline { paths: root.canvas.starLayers[0] }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: Qt.rgba(1, 1, 1, root.canvas.starOpacities[1])
            PathMultiline { paths: root.canvas.starLayers[1] }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: Qt.rgba(1, 1, 1, root.canvas.starOpacities[2])
            PathMultiline { paths: root.canvas.starLayers[2] }
        }
        ShapePath {
            fillColor: Qt.rgba(0.55, 0.45, 0.40, 1)
            fillRule: ShapePath.WindingFill
            strokeColor: Qt.rgba(0.35, 0.28, 0.25, 1)
            strokeWidth: root.canvas.rockLineWidth
            joinStyle: ShapePath.RoundJoin
            PathMultiline { paths: root.canvas.rockPaths }
        }
        ShapePath {
            fillColor: ColorRoles.color("green")
            fillRule: ShapePath.WindingFill
            strokeColor: "transparent"
            PathMultiline { paths: root.canvas.orbPaths }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: "white"
            strokeWidth: root.canvas.markLineWidth
            PathMultiline { paths: root.canvas.orbMarks }
        }
        ShapePath {
            fillColor: ColorRoles.color("orange")
            strokeColor: "transparent"
            PathPolyline { path: root.canvas.flame }
        }
        ShapePath {
            fillColor: ColorRoles.color(root.canvas.hullRole)
            strokeColor: "transparent"
            PathPolyline { path: root.canvas.hull }
        }
    }

    Rectangle {
        objectName: "powerUpRing"
        visible: root.canvas.showsRing
        x: root.canvas.ring.x
        y: root.canvas.ring.y
        width: root.canvas.ring.width
        height: root.canvas.ring.height
        radius: width / 2
        color: "transparent"
        border.width: 3
        border.color: ColorRoles.color("green")
    }
}
