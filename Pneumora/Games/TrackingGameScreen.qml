import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The pressure-tracking game's setup: what the game is, which strengths the line uses, the best
// score, the dials and Start; the game itself covers the window while it is played.
Page {
    id: screen

    readonly property TrackingGameScreenModel game: TrackingGameScreenModel {}

    background: Rectangle { color: Material.theme === Material.Dark ? "#000000" : "#f2f2f7" }

    // Start stays in view under the setup, which scrolls.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Flickable {
            objectName: "gameSetupScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: column.implicitHeight + 16
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                x: Math.max(16, (parent.width - width) / 2)
                y: 16
                width: Math.min(TypeSize.readableWidth, parent.width - 32)
                spacing: 20

                FormSection {
                    Label {
                        Layout.fillWidth: true
                        text: screen.game.introduction
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                    }
                    Label {
                        objectName: "strengthsText"
                        Layout.fillWidth: true
                        text: screen.game.strengthsText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: screen.game.usesDefaultStrength ? ColorRoles.color("orange") : Material.secondaryTextColor
                    }
                    Label {
                        Layout.fillWidth: true
                        text: "Play with your phone held sideways."
                        wrapMode: Text.Wrap
                        color: Material.secondaryTextColor
                    }
                    ValueRow {
                        objectName: "bestScoreRow"
                        visible: screen.game.best >= 1
                        label: "Best score"
                        value: screen.game.best + "%"
                    }
                }

                FormSection {
                    heading: "Set the dials on your trainer"
                    DialInstruction {
                        objectName: "dialInstruction"
                        Layout.alignment: Qt.AlignHCenter
                        boxes: screen.game.dialBoxes
                    }
                }
            }
        }
        GameSetupStart { game: screen.game }
    }

    GameCover {
        game: screen.game
        play: play
    }
    Component {
        id: play
        TrackingGamePlay { tracking: screen.game }
    }
}
