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

    // Below this the sound toggles or the score at its least would be cut.
    readonly property real leastWidth: Math.max(toggles.implicitWidth, scoreRow.leastWidth)

    spacing: 8

    GridLayout {
        id: row
        Layout.fillWidth: true
        // The vitals only when the whole row fits; the score then shrinks before it is cut, and
        // goes under the clock when it does not fit beside it even shrunk.
        readonly property bool roomForVitals: width >= time.implicitWidth + vitals.implicitWidth + vitals.Layout.leftMargin
                                                       + dot.implicitWidth + score.implicitWidth + 4 * columnSpacing
        readonly property bool fitsOneRow: width >= time.implicitWidth + 2 * columnSpacing + scoreRow.leastWidth
        columns: fitsOneRow ? (vitals.visible ? 4 : 3) : 2
        rowSpacing: 4
        Label {
            id: time
            objectName: "sessionTime"
            text: bar.player.timeText
            font.pixelSize: 22
            Accessible.name: bar.player.timeLabel
            Accessible.description: bar.player.timeSpoken
        }
        LiveVitalsLine {
            id: vitals
            objectName: "liveVitals"
            Layout.leftMargin: 12
            visible: bar.player.vitals.visible && row.roomForVitals
            line: bar.player.vitals
        }
        Item { Layout.fillWidth: true }
        RowLayout {
            id: scoreRow
            readonly property real leastWidth: bar.player.isTimerOnly ? timerOnly.implicitWidth
                                                                      : dot.implicitWidth + spacing + 2
                                                                        + Math.ceil(score.implicitWidth * score.minimumPixelSize / score.font.pixelSize)
            // Shrinks with the score, which a layout does only to what fills its width.
            Layout.fillWidth: true
            Layout.maximumWidth: row.fitsOneRow ? implicitWidth : Number.POSITIVE_INFINITY
            Layout.columnSpan: row.fitsOneRow ? 1 : 2
            Label {
                id: timerOnly
                objectName: "timerOnly"
                visible: bar.player.isTimerOnly
                text: "Timer only"
                color: Material.secondaryTextColor
            }
            Rectangle {
                id: dot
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
                id: score
                objectName: "patternScore"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                visible: !bar.player.isTimerOnly
                horizontalAlignment: row.fitsOneRow ? Text.AlignRight : Text.AlignLeft
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                elide: Text.ElideRight
                text: bar.player.patternText
                Accessible.name: bar.player.patternSpokenLabel
                Accessible.description: bar.player.patternSpokenValue
            }
        }
    }
    SoundToggles {
        id: toggles
        Layout.fillWidth: true
        profile: bar.player.profile
    }
}
