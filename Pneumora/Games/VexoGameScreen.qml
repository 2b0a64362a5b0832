import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The ship game's setup: what the game is, the best score, the level with its dials and Start;
// the game itself covers the window while it is played.
Page {
    id: screen

    readonly property VexoGameScreenModel game: VexoGameScreenModel {}

    background: Rectangle { color: Material.theme === Material.Dark ? "#000000" : "#f2f2f7" }
    // Every appearance brings back the profile's level: a push, a return from a screen above and a
    // return from another tab.
    StackView.onActivating: game.appear()
    onVisibleChanged: if (visible && StackView.status === StackView.Active) game.appear()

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
                        text: "Fly the ship through the rocks. Breathe in to climb, breathe out to dive, and stop to drift back to the middle. The harder you breathe, the faster it moves. Rocks cost 10 health, green orbs give it back."
                        wrapMode: Text.Wrap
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
                        value: screen.game.best
                    }
                }

                FormSection {
                    heading: "Level"
                    TabBar {
                        objectName: "levelPicker"
                        Layout.fillWidth: true
                        currentIndex: screen.game.levelIndex
                        onCurrentIndexChanged: screen.game.levelIndex = currentIndex
                        Accessible.name: "Level"
                        Repeater {
                            model: screen.game.levelTitles
                            SegmentButton {
                                required property string modelData
                                text: modelData
                                font.capitalization: Font.MixedCase
                            }
                        }
                    }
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
        VexoGamePlay { ship: screen.game }
    }
}
