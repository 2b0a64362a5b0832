import QtQuick
import Ventaro.Widgets

// The minimal island: the phase icon alone.
Rectangle {
    id: island

    required property SessionActivityModel activity

    objectName: "islandMinimal"
    implicitWidth: 36
    implicitHeight: 36
    color: "black"
    radius: height / 2

    PhaseIcon { activity: island.activity; font.pixelSize: 20; anchors.centerIn: parent }
}
