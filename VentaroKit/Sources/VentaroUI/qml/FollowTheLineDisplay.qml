import QtQuick
import QtQuick.Controls
import Ventaro.UI

// The follow-the-line chart: zero and current-time lines, the target line (faded where passed),
// the user's line and dot, and the breath-in and breath-out labels, on a rounded panel.
Rectangle {
    id: root

    required property followTheLineDisplay display

    // Below this the labels and the line crowd each other.
    readonly property real leastHeight: display.leastHeight(topLabel.implicitHeight)

    radius: 12
    color: ColorRoles.color("quaternary", 0.35)
    Accessible.role: Accessible.Chart
    Accessible.name: display.accessibleName
    Accessible.description: display.spokenValue

    Item {
        id: plot
        anchors.fill: parent
        clip: true

        ChartRule {
            anchors.fill: parent
            value: 0
            domain: root.display.yDomain
            color: ColorRoles.color("secondary", 0.35)
        }
        ChartRule {
            anchors.fill: parent
            vertical: true
            value: root.display.now
            domain: root.display.xDomain
            color: ColorRoles.color("secondary", 0.3)
            dashed: true
            dashOn: 4
            dashOff: 4
        }
        ChartLine {
            anchors.fill: parent
            points: root.display.pastPath
            xDomain: root.display.xDomain
            yDomain: root.display.yDomain
            color: ColorRoles.color("orange", 0.45)
            lineWidth: 10
        }
        ChartLine {
            objectName: "comingPath"
            anchors.fill: parent
            points: root.display.comingPath
            xDomain: root.display.xDomain
            yDomain: root.display.yDomain
            color: ColorRoles.color("orange")
            lineWidth: 10
        }
        ChartLine {
            anchors.fill: parent
            points: root.display.userPath
            xDomain: root.display.xDomain
            yDomain: root.display.yDomain
            color: root.display.userColor
            lineWidth: 4
        }
        Rectangle {
            objectName: "userDot"
            visible: root.display.hasUser
            width: 18
            height: 18
            radius: 9
            x: ChartGeometry.x(root.display.now, root.display.xDomain, plot.width) - width / 2
            y: ChartGeometry.y(root.display.userNow, root.display.yDomain, plot.height) - height / 2
            color: root.display.userColor
        }
    }
    Text {
        id: topLabel
        x: 6
        y: 6
        text: root.display.topLabel
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: ColorRoles.color("secondary")
    }
    Text {
        x: 6
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        text: root.display.bottomLabel
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: ColorRoles.color("secondary")
    }
}
