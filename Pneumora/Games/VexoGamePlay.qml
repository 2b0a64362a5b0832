import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The ship game in its frame: the head-up display over the field while it runs, the summary once
// it is over.
GamePlayFrame {
    id: play

    required property VexoGameScreenModel ship

    game: ship
    content: game.phase === "finished" ? over : running

    Component {
        id: running
        ColumnLayout {
            objectName: "shipRunning"
            spacing: 8
            // Upright phones put the level and score on a second line.
            readonly property bool narrow: width < 560

            GridLayout {
                Layout.fillWidth: true
                columns: parent.narrow ? 3 : 5
                columnSpacing: 16
                rowSpacing: 4

                HealthBar {
                    Layout.row: 0
                    Layout.column: 0
                    bar: play.ship.healthBar
                }
                Item {
                    Layout.row: 0
                    Layout.column: 1
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "shipLevel"
                    Layout.row: parent.columns === 3 ? 1 : 0
                    Layout.column: parent.columns === 3 ? 0 : 2
                    text: play.ship.levelText
                    textFormat: Text.PlainText
                    font.family: DigitFont.family
                }
                Label {
                    objectName: "shipScore"
                    Layout.row: parent.columns === 3 ? 1 : 0
                    Layout.column: parent.columns === 3 ? 2 : 3
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    text: play.ship.scoreText
                    textFormat: Text.PlainText
                    font.pixelSize: 20
                    font.family: DigitFont.family
                    font.bold: true
                }
                GameButton {
                    objectName: "endGameButton"
                    Layout.row: 0
                    Layout.column: parent.columns === 3 ? 2 : 4
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    text: "End game"
                    font.pixelSize: 15
                    onClicked: play.game.stop()
                }
            }

            Item {
                id: field
                Layout.fillWidth: true
                Layout.fillHeight: true
                VexoGameCanvas {
                    objectName: "shipCanvas"
                    anchors.centerIn: parent
                    width: Math.min(field.width, field.height * 2)
                    height: width / 2
                    clip: true
                    canvas: play.ship.canvas
                    onWidthChanged: play.game.canvasWidth = width
                    Component.onCompleted: play.game.canvasWidth = width
                    RoundedCorners {
                        objectName: "shipCanvasCorners"
                        anchors.fill: parent
                        color: play.Material.backgroundColor
                    }
                }
            }
        }
    }

    Component {
        id: over
        ColumnLayout {
            objectName: "shipGameOver"
            spacing: 12
            Item { Layout.fillHeight: true }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "Game over"
                font.pixelSize: 36
                font.bold: true
            }
            Label {
                objectName: "shipFinalScore"
                Layout.alignment: Qt.AlignHCenter
                text: play.ship.scoreText
                textFormat: Text.PlainText
                font.pixelSize: 22
                font.family: DigitFont.family
            }
            Label {
                objectName: "shipSummary"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: play.ship.summary
                textFormat: Text.PlainText
                color: Material.secondaryTextColor
                Accessible.name: play.ship.summarySpoken
            }
            Label {
                objectName: "newBestScore"
                visible: play.ship.isNewBest
                Layout.alignment: Qt.AlignHCenter
                text: "New best score"
                color: ColorRoles.color("green")
                font.bold: true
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
            Item { Layout.fillHeight: true }
        }
    }
}
