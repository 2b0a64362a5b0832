import QtQuick
import Ventaro.UI

// The vertical pressure gauge: a track, the fill from the bottom and the target line.
Item {
    id: root

    required property pressureGauge gauge

    implicitWidth: 80
    Accessible.role: Accessible.Indicator
    Accessible.name: gauge.accessibleName
    Accessible.description: gauge.spokenValue

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: ColorRoles.color("quaternary")
    }
    Rectangle {
        objectName: "gaugeFill"
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.gauge.fillShare * root.height
        radius: 12
        color: ColorRoles.color(root.gauge.fillRole)
        Behavior on height {
            NumberAnimation { duration: 50; easing.type: Easing.Linear }
        }
    }
    Rectangle {
        objectName: "gaugeTarget"
        visible: root.gauge.hasTarget
        width: parent.width
        height: 3
        y: root.height - root.gauge.targetShare * root.height - height
        color: ColorRoles.color("orange")
    }
}
