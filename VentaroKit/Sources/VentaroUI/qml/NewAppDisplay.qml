import QtQuick
import Ventaro.UI

// The live display of a running session by its display style; empty for the styles the player
// draws itself.
Item {
    id: root

    required property NewAppDisplayModel display
    property real lineHeight: 240
    property real barHeight: 260
    property real barWidth: 96
    property real chartWidth: 0
    property real repetitionSize: 300

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Binding {
        target: root.display
        property: "repetitionSize"
        value: root.repetitionSize
    }

    Loader {
        id: loader
        width: root.width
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
        }
    }
    Component {
        id: repetition
        RepetitionDisplay {
            objectName: "repetitionDisplay"
            display: root.display.repetition
            size: root.repetitionSize
        }
    }
}
