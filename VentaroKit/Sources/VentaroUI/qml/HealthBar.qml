import QtQuick
import Ventaro.UI

// The ship game's health: a red heart and the bar on its track.
Row {
    id: root

    required property healthBar bar

    spacing: 8
    Accessible.role: Accessible.Indicator
    Accessible.name: bar.accessibleName
    Accessible.description: bar.spokenValue

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: SymbolFont.icon("heart.fill")
        textFormat: Text.PlainText
        font.family: SymbolFont.family
        font.pixelSize: 18
        color: ColorRoles.color("red")
        Accessible.ignored: true
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.bar.trackWidth
        height: 12
        radius: 6
        color: ColorRoles.color("quaternary")
        Accessible.ignored: true

        Rectangle {
            objectName: "healthFill"
            width: root.bar.fillWidth
            height: parent.height
            radius: 6
            color: ColorRoles.color(root.bar.fillRole)
            Behavior on width {
                NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
            }
        }
    }
}
