import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The tracking game in its frame: the head-up display over the field while it runs, the score
// with the time on the line in total and per level once it is over.
GamePlayFrame {
    id: play

    required property TrackingGameScreenModel tracking

    game: tracking
    content: game.phase === "finished" ? over : running

    Component {
        id: running
        ColumnLayout {
            objectName: "trackingRunning"
            spacing: 8
            // Upright phones put the time and score on a second line.
            readonly property bool narrow: width < 560

            GridLayout {
                Layout.fillWidth: true
                columns: parent.narrow ? 3 : 6
                columnSpacing: 12
                rowSpacing: 4

                Label {
                    objectName: "trackingLevel"
                    Layout.row: 0
                    Layout.column: 0
                    text: play.tracking.levelText
                    textFormat: Text.PlainText
                    font.pixelSize: 17
                    font.bold: true
                }
                Item {
                    Layout.row: 0
                    Layout.column: 1
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "trackingTimeLeft"
                    Layout.row: parent.columns === 3 ? 1 : 0
                    Layout.column: parent.columns === 3 ? 0 : 2
                    text: play.tracking.timeLeftText
                    textFormat: Text.PlainText
                    Accessible.name: "Time left"
                    Accessible.description: play.tracking.timeLeftSpoken
                }
                Row {
                    Layout.row: parent.columns === 3 ? 1 : 0
                    Layout.column: parent.columns === 3 ? 2 : 3
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    spacing: 8
                    Rectangle {
                        objectName: "bandLight"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        radius: 7
                        color: ColorRoles.color(play.tracking.isInBand ? "green" : "red")
                        Accessible.ignored: true
                    }
                    Label {
                        objectName: "trackingScore"
                        text: play.tracking.scoreText
                        textFormat: Text.PlainText
                        Accessible.name: play.tracking.scoreSpoken
                        Accessible.description: play.tracking.isInBand ? "on the line now" : "off the line now"
                    }
                }
                GameButton {
                    objectName: "endGameButton"
                    Layout.row: 0
                    Layout.column: parent.columns === 3 ? 2 : 5
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    text: "End game"
                    font.pixelSize: 15
                    onClicked: play.game.stop()
                }
            }

            TrackingCanvas {
                objectName: "trackingCanvas"
                Layout.fillWidth: true
                Layout.fillHeight: true
                canvas: play.tracking.canvas
                onPlotWidthChanged: play.game.canvasWidth = plotWidth
                onPlotHeightChanged: play.game.canvasHeight = plotHeight
                Component.onCompleted: {
                    play.game.canvasWidth = plotWidth
                    play.game.canvasHeight = plotHeight
                }
            }
        }
    }

    Component {
        id: over
        Flickable {
            objectName: "trackingGameOver"
            contentHeight: summary.implicitHeight + 24
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: summary
                y: 12
                width: parent.width
                spacing: 12

                Label {
                    objectName: "trackingFinalScore"
                    Layout.alignment: Qt.AlignHCenter
                    text: play.tracking.finalScoreText
                    textFormat: Text.PlainText
                    font.pixelSize: 44
                    font.bold: true
                    Accessible.name: play.tracking.finalScoreSpoken
                }
                Label {
                    objectName: "trackingTotal"
                    Layout.alignment: Qt.AlignHCenter
                    text: play.tracking.totalText
                    textFormat: Text.PlainText
                    font.pixelSize: 20
                }
                GridLayout {
                    Layout.alignment: Qt.AlignHCenter
                    columns: 2
                    columnSpacing: 24
                    rowSpacing: 4
                    Repeater {
                        model: play.tracking.levelRows
                        Label {
                            required property var modelData
                            required property int index
                            Layout.row: index
                            Layout.column: 0
                            text: modelData.title
                            textFormat: Text.PlainText
                            color: Material.secondaryTextColor
                        }
                    }
                    Repeater {
                        model: play.tracking.levelRows
                        Label {
                            required property var modelData
                            required property int index
                            objectName: "levelRow_" + index
                            Layout.row: index
                            Layout.column: 1
                            text: modelData.value
                            textFormat: Text.PlainText
                            color: Material.secondaryTextColor
                            Accessible.name: modelData.spoken
                        }
                    }
                }
                SaveErrorLabel {
                    objectName: "bestError"
                    horizontalAlignment: Text.AlignHCenter
                    text: play.game.bestFailure.text
                }
                GameResultButtons {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 480
                    Layout.alignment: Qt.AlignHCenter
                    canPlay: play.game.canPlay
                    onAgain: play.game.playAgain()
                    onDone: play.game.done()
                }
            }
        }
    }
}
