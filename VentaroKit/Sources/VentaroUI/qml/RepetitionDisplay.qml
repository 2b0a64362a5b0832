import QtQuick
import QtQuick.Controls
import Ventaro.UI

// The repetition ring: one dot per repetition around the dashed target outline and the disc that
// fills with the work done, then the counter and the work.
Column {
    id: root

    required property repetitionDisplay display
    property real size: 300

    // The room the texts take below the ring, whatever their length.
    readonly property real textHeight: 2 * spacing + counter.implicitHeight + work.implicitHeight

    // As wide as the ring or its widest text, so a long text is never cut at the ring's edges.
    width: Math.max(root.size, counter.implicitWidth, work.implicitWidth)
    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: display.accessibleText

    Item {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.size
        height: root.size
        Accessible.ignored: true

        Repeater {
            model: root.display.dots
            Rectangle {
                required property var modelData
                objectName: "repetitionDot"
                width: root.display.dotDiameter
                height: width
                radius: width / 2
                x: ring.width / 2 + modelData.x - width / 2
                y: ring.height / 2 + modelData.y - height / 2
                color: modelData.filled ? ColorRoles.color("accent") : ColorRoles.color("secondary", 0.25)
                border.width: Math.max(1, width / 6)
                border.color: modelData.current ? ColorRoles.color("orange") : "transparent"
            }
        }
        DashedCircle {
            anchors.centerIn: parent
            diameter: root.display.ringDiameter
            color: ColorRoles.color("secondary", 0.3)
        }
        Rectangle {
            objectName: "repetitionDisc"
            anchors.centerIn: parent
            width: root.display.discDiameter
            height: width
            radius: width / 2
            color: root.display.discFill
            border.width: 4
            border.color: root.display.discColor
            Behavior on width { NumberAnimation { duration: 100; easing.type: Easing.Linear } }
        }
    }
    Label {
        id: counter
        objectName: "repetitionCounter"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text.length > 0
        text: root.display.counterText
        textFormat: Text.PlainText
        font.pixelSize: 20
    }
    Label {
        id: work
        objectName: "repetitionWork"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text.length > 0
        text: root.display.workText
        textFormat: Text.PlainText
        font.pixelSize: 15
        color: ColorRoles.color("secondary")
        Accessible.name: root.display.spokenWork
    }
}
