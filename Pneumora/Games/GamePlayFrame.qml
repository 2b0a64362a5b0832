import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The full-window shell of a running game: the hint to turn the phone sideways while a game runs
// upright, the zeroing note while the trainer is zeroed, else the game's own content. While it
// shows the display stays awake; when it goes the game stops. It takes the game's state for
// drawing once per display frame.
Item {
    id: frame

    required property GameScreenModel game
    required property Component content

    Component.onCompleted: game.frameAppeared()
    Component.onDestruction: game.frameDisappeared()

    FrameAnimation {
        running: frame.game.phase === "running"
        onTriggered: frame.game.sampleFrame()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 8

        Rectangle {
            objectName: "turnHint"
            visible: frame.game.phase === "running" && frame.game.showsTurnHint(frame.width, frame.height)
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: hint.implicitWidth + 28
            implicitHeight: hint.implicitHeight + 16
            radius: height / 2
            color: ColorRoles.color("orange", 0.2)
            Accessible.role: Accessible.StaticText
            Accessible.name: "Turn your phone sideways"
            Row {
                id: hint
                anchors.centerIn: parent
                spacing: 8
                Label {
                    text: SymbolFont.icon("rectangle.landscape.rotate")
                    textFormat: Text.PlainText
                    font.family: SymbolFont.family
                    font.pixelSize: 20
                }
                Label {
                    text: "Turn your phone sideways"
                    textFormat: Text.PlainText
                    font.pixelSize: 17
                    font.bold: true
                }
            }
        }
        Loader {
            objectName: "gameContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: frame.game.phase === "zeroing" ? zeroing : frame.content
        }
    }

    Component {
        id: zeroing
        GameZeroingNote { onCancel: frame.game.stop() }
    }
}
