import QtQuick
import Ventaro.UI

// The live display of a running session by its display style; empty for the styles the player
// draws itself. A display narrower or lower than the area stands in its middle.
Item {
    id: root

    required property NewAppDisplayModel display
    property real lineHeight: 240
    property real barHeight: 260
    property real barWidth: 96
    property real chartWidth: 0
    property real repetitionSize: 300
    property real leastRepetitionSize: 120

    // The least height of the display at which its parts stay readable and apart, and the room the
    // repetition ring's texts take below it.
    readonly property real leastHeight: loader.item ? loader.item.leastHeight : 0
    readonly property real repetitionTextHeight: loader.item && loader.item.textHeight !== undefined ? loader.item.textHeight : 0

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Binding {
        target: root.display
        property: "repetitionSize"
        value: root.repetitionSize
    }

    Loader {
        id: loader
        x: Math.max(0, (root.width - width) / 2)
        y: Math.max(0, (root.height - height) / 2)
        sourceComponent: root.display.style === "followTheLine" ? followTheLine
                       : root.display.style === "bar" ? bar
                       : root.display.style === "circularRepetition" ? repetition
                       : null
    }
    Component {
        id: followTheLine
        FollowTheLineDisplay {
            objectName: "followTheLineDisplay"
            width: root.width
            implicitHeight: root.lineHeight
            height: root.lineHeight
            display: root.display.followTheLine
        }
    }
    Component {
        id: bar
        PressureBarDisplay {
            objectName: "pressureBarDisplay"
            display: root.display.pressureBar
            barWidth: root.barWidth
            barHeight: root.barHeight
            chartWidth: root.chartWidth
            availableWidth: root.width
        }
    }
    Component {
        id: repetition
        RepetitionDisplay {
            objectName: "repetitionDisplay"
            readonly property real leastHeight: root.leastRepetitionSize + textHeight
            display: root.display.repetition
            size: root.repetitionSize
        }
    }
}
