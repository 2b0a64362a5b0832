import QtQuick
import Ventaro.UI

// The breathing circle at the scale of the phase, in a square of the given size.
Item {
    id: root

    required property real circleScale
    property real size: 240

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        objectName: "circle"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: width / 2
        color: ColorRoles.color("accent", 0.2)
        border.color: ColorRoles.color("accent")
        border.width: 4
        scale: root.circleScale
        Behavior on scale {
            NumberAnimation { duration: 100; easing.type: Easing.Linear }
        }
    }
}
