import QtQuick
import QtQuick.Controls
import Ventaro.UI

// The pressure bar beside the pressure in large digits, its direction and target, and the small
// live chart.
Row {
    id: root

    required property pressureBarDisplay display
    property real barWidth: 96
    property real barHeight: 260
    property real chartWidth: 0  // 0: the chart takes the width of the texts
    property real availableWidth: 0  // 0: as wide as the widest reading needs

    // The texts and the small chart fit beside the bar from this bar height on.
    readonly property real leastHeight: display.leastHeight(texts.spacing * 3 + pressure.implicitHeight
                                                            + direction.implicitHeight + target.implicitHeight,
                                                            chart.leastHeight)

    spacing: barWidth * 28 / 96

    Item {
        id: bar
        width: root.barWidth
        height: root.barHeight
        anchors.verticalCenter: parent.verticalCenter
        Accessible.ignored: true

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: ColorRoles.color("quaternary")
        }
        Rectangle {
            readonly property rect area: root.display.zone(bar.width, bar.height)
            visible: root.display.hasTarget
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            color: ColorRoles.color("green", 0.22)
        }
        Rectangle {
            objectName: "targetLine"
            readonly property rect area: root.display.targetLine(bar.width, bar.height)
            visible: root.display.hasTarget
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            color: ColorRoles.color("orange")
        }
        Rectangle {
            objectName: "liveBar"
            readonly property rect area: root.display.bar(bar.width, bar.height)
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            radius: 6
            color: root.display.barColor
            Behavior on y { NumberAnimation { duration: 50; easing.type: Easing.Linear } }
            Behavior on height { NumberAnimation { duration: 50; easing.type: Easing.Linear } }
        }
        Rectangle {
            y: bar.height / 2
            width: bar.width
            height: 1
            color: ColorRoles.color("secondary")
        }
    }
    Column {
        id: texts
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: root.display.accessibleName
        Accessible.description: root.display.spokenValue

        Label {
            id: pressure
            objectName: "barPressure"
            // As wide as the widest reading, in digits of one width: the display stands still as
            // the reading changes. Narrower where the area is, the reading then shrinking to fit.
            width: Math.min(Math.ceil(widest.advanceWidth),
                            root.availableWidth > 0 ? root.availableWidth - root.barWidth - root.spacing : Infinity)
            text: root.display.pressureText
            textFormat: Text.PlainText
            font.pixelSize: 40
            font.bold: true
            font.family: DigitFont.family
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            TextMetrics {
                id: widest
                font: pressure.font
                text: root.display.widestPressureText
            }
        }
        Label {
            id: direction
            text: root.display.directionText
            textFormat: Text.PlainText
            font.pixelSize: 16
            color: ColorRoles.color("secondary")
        }
        Row {
            id: target
            visible: root.display.hasTarget
            spacing: 4
            Label {
                text: root.display.targetGlyph
                textFormat: Text.PlainText
                font.family: SymbolFont.family
                font.pixelSize: 16
                color: root.display.targetColor
            }
            Label {
                objectName: "barTarget"
                text: root.display.targetText
                textFormat: Text.PlainText
                font.pixelSize: 16
                color: root.display.targetColor
            }
        }
        PressureChart {
            id: chart
            // Never wider than the area leaves beside the bar.
            width: root.chartWidth > 0 ? root.chartWidth
                 : root.availableWidth > 0 ? Math.min(200, root.availableWidth - root.barWidth - root.spacing)
                 : 200
            height: root.barHeight * root.display.chartShare
            chart: root.display.chart
        }
    }
}
