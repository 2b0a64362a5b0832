import QtQuick
import QtQuick.Controls.Material

// The keyboard focus of a control that draws its own background: a ring just outside it. Place it
// in the background and bind `shown` to the control's visualFocus.
Rectangle {
    required property bool shown
    property real cornerRadius: 4

    anchors.fill: parent
    anchors.margins: -3
    visible: shown
    color: "transparent"
    radius: cornerRadius + 3
    border.width: 2
    border.color: Material.accent
}
