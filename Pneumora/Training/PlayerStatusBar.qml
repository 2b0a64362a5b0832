import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI
import Pneumora

// The session clock, the live vitals, the pattern score (or "Timer only") and the sound toggles.
ColumnLayout {
    id: bar

    required property TrainingPlayerModel player

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Label {
            objectName: "sessionTime"
            text: bar.player.timeText
            font.pixelSize: 22
            Accessible.name: bar.player.timeLabel
            Accessible.description: bar.player.timeSpoken
        }
        LiveVitalsLine {
            Layout.leftMargin: 12
            line: bar.player.vitals
        }
        Item { Layout.fillWidth: true }
        Label {
            objectName: "timerOnly"
            visible: bar.player.isTimerOnly
            text: "Timer only"
            color: Material.secondaryTextColor
        }
        Rectangle {
            visible: !bar.player.isTimerOnly
            implicitWidth: 14
            implicitHeight: 14
            radius: 7
            color: bar.player.compliance === "bad" ? Material.color(Material.Red)
                 : bar.player.compliance === "good" ? Material.color(Material.Green)
                 : Material.secondaryTextColor
            Accessible.ignored: true
        }
        Label {
            objectName: "patternScore"
            visible: !bar.player.isTimerOnly
            text: bar.player.patternText
            Accessible.name: bar.player.patternSpokenLabel
            Accessible.description: bar.player.patternSpokenValue
        }
    }
    SoundToggles {
        Layout.alignment: Qt.AlignLeft
        profile: bar.player.profile
    }
}
