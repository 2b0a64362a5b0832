import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The More tab: two groups of rows, each opening its screen on this tab's stack; each group one
// list for the keys (RowList).
Page {
    id: screen

    title: MoreMenu.title

    ListView {
        objectName: "moreList"
        // One readable column on a wide window.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(TypeSize.readableWidth, parent.width)
        model: MoreMenu.sections
        delegate: ColumnLayout {
            id: section
            required property var modelData
            width: ListView.view.width
            spacing: 0

            Item { Layout.preferredHeight: 16 }
            RowList {
                Layout.fillWidth: true
                Layout.preferredHeight: contentHeight
                interactive: false
                model: section.modelData
                delegate: ItemDelegate {
                    id: row
                    focusPolicy: Qt.ClickFocus
                    required property var modelData
                    objectName: "moreRow_" + modelData.screen
                    width: ListView.view.width
                    contentItem: RowLayout {
                        spacing: 16
                        Label {
                            text: row.modelData.icon
                            textFormat: Text.PlainText
                            font.family: SymbolFont.family
                            font.pixelSize: 24
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.modelData.title
                            textFormat: Text.PlainText
                        }
                        Label {
                            text: SymbolFont.icon("chevron.right")
                            textFormat: Text.PlainText
                            font.family: SymbolFont.family
                            font.pixelSize: 20
                            opacity: 0.5
                        }
                    }
                    onClicked: screen.StackView.view.push(Qt.resolvedUrl(modelData.screen + ".qml"),
                                                          { title: modelData.title })
                }
            }
        }
    }
}
