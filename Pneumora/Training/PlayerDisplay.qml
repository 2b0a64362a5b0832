import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI
import Pneumora

// The live display of the exercise's style, sized to the area it gets; nothing on the timer alone.
Item {
    id: area

    required property TrainingPlayerModel player

    Loader {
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
            spacing: 8
            BreathingCircle {
                Layout.alignment: Qt.AlignHCenter
                circleScale: area.player.circleScale
                size: area.player.circleSize(area.width, area.height)
            }
            PressureChart {
                Layout.fillWidth: true
                chart: area.player.chart
                Layout.preferredHeight: area.player.circleChartHeight(area.height)
            }
        }
    }
    Component {
        id: spirometer
        RowLayout {
            spacing: 16
            PressureGauge {
                Layout.alignment: Qt.AlignBottom
                Layout.fillHeight: true
                gauge: area.player.gauge
            }
            PressureChart {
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
            // Room for the repetition text below the ring.
            repetitionSize: area.player.repetitionSize(area.width, area.height, 70)
        }
    }
}
