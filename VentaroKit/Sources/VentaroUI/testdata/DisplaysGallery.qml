import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// The three live exercise displays over fixture sessions: follow the line, the pressure bar with
// a reached breath-in target, and the repetition ring part-way through a pattern.
ApplicationWindow {
    id: gallery

    required property followTheLineDisplay followTheLine
    required property pressureBarDisplay pressureBar
    required property repetitionDisplay repetition

    width: 900
    height: 560
    visible: true
    Material.accent: Material.Teal

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        FollowTheLineDisplay {
            objectName: "followTheLineDisplay"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            display: gallery.followTheLine
        }
        RowLayout {
            spacing: 40
            PressureBarDisplay {
                objectName: "pressureBarDisplay"
                display: gallery.pressureBar
                barWidth: 96
                barHeight: 260
                chartWidth: 240
            }
            RepetitionDisplay {
                objectName: "repetitionDisplay"
                display: gallery.repetition
                size: 240
            }
        }
        Item { Layout.fillHeight: true }
    }
}
