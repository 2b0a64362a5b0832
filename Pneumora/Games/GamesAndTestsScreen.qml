import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// "Games & Tests": one row per game and test, each opening its screen on this tab's stack; one
// list for the keys (RowList).
Page {
    id: screen

    RowList {
        objectName: "gamesList"
        // One readable column on a wide window.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(TypeSize.readableWidth, parent.width)
        topMargin: 8
        model: GameScreens.hubRows
        delegate: ItemDelegate {
            id: row
            focusPolicy: Qt.ClickFocus
            required property var modelData
            objectName: "gamesRow_" + modelData.id
            width: ListView.view.width
            topPadding: 12
            bottomPadding: 12
            Accessible.name: modelData.title + ". " + modelData.subtitle
            contentItem: RowLayout {
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        spacing: 8
                        Label {
                            text: row.modelData.icon
                            textFormat: Text.PlainText
                            font.family: SymbolFont.family
                            font.pixelSize: 22
                            color: Material.accent
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: 17
                            font.bold: true
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.subtitle
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 15
                        color: Material.secondaryTextColor
                    }
                }
                Label {
                    text: SymbolFont.icon("chevron.right")
                    textFormat: Text.PlainText
                    font.family: SymbolFont.family
                    font.pixelSize: 20
                    opacity: 0.5
                }
            }
            onClicked: screen.StackView.view.push(Qt.resolvedUrl(modelData.screen + ".qml"), { title: modelData.title })
        }
    }
}
