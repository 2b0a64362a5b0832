import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI
import Pneumora

// The live display of the exercise's style, sized to the area it gets; nothing on the timer alone.
Item {
    id: area

    required property TrainingPlayerModel player
    // The least height at which the display stays readable, its parts apart: the screen scrolls
    // rather than give it less.
    readonly property real leastHeight: loader.item && loader.item.leastHeight !== undefined ? loader.item.leastHeight : 0

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: {
            switch (area.player.display) {
            case "graph": return graph
            case "circle": return circle
            case "spirometer": return spirometer
            case "newApp": return newApp
            default: return nothing
            }
        }
    }

    Component {
        id: nothing
        Item { Accessible.ignored: true }
    }
    Component {
        id: graph
        PressureChart { chart: area.player.chart }
    }
    Component {
        id: circle
        ColumnLayout {
            readonly property real leastHeight: area.player.leastCircleHeight(circleChart.leastHeight)
            readonly property real chartHeight: area.player.circleChartHeight(area.height, circleChart.leastHeight)
            spacing: 8
            BreathingCircle {
                Layout.alignment: Qt.AlignHCenter
                circleScale: area.player.circleScale
                size: area.player.circleSize(area.width, area.height, parent.chartHeight)
            }
            PressureChart {
                id: circleChart
                Layout.fillWidth: true
                chart: area.player.chart
                Layout.preferredHeight: parent.chartHeight
            }
        }
    }
    Component {
        id: spirometer
        RowLayout {
            readonly property real leastHeight: spirometerChart.leastHeight
            spacing: 16
            PressureGauge {
                Layout.alignment: Qt.AlignBottom
                Layout.fillHeight: true
                gauge: area.player.gauge
            }
            PressureChart {
                id: spirometerChart
                Layout.fillWidth: true
                Layout.fillHeight: true
                chart: area.player.chart
            }
        }
    }
    Component {
        id: newApp
        NewAppDisplay {
            display: area.player.newAppDisplay
            lineHeight: area.height
            barHeight: area.height
            barWidth: area.player.barWidth(area.width)
            // Room for the repetition texts below the ring.
            repetitionSize: area.player.repetitionSize(area.width, area.height, repetitionTextHeight)
            leastRepetitionSize: area.player.leastRepetitionSize
        }
    }
}
