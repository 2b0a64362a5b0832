import QtQuick
import QtQuick.Controls
import Ventaro.UI

// The switch that shifts the SpO₂ curve by the sensor lag; the screen owns the choice.
Item {
    id: root

    required property oxygenLagToggle toggle
    required property bool isOn
    signal toggled(bool on)

    visible: toggle.visible
    implicitWidth: 320
    implicitHeight: Math.max(texts.implicitHeight, lagSwitch.implicitHeight)

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: lagSwitch.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Label {
            width: parent.width
            text: root.toggle.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 16
        }
        Label {
            width: parent.width
            text: root.toggle.caption
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: ColorRoles.color("secondary")
        }
    }
    Switch {
        id: lagSwitch
        objectName: "oxygenLagSwitch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: root.isOn
        Accessible.name: root.toggle.title
        onToggled: root.toggled(checked)
    }
}
