import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The More tab: two groups of rows, each opening its screen on this tab's stack.
Page {
    id: screen

    title: MoreMenu.title

    ListView {
        objectName: "moreList"
        anchors.fill: parent
        model: MoreMenu.sections
        delegate: ColumnLayout {
            id: section
            required property var modelData
            width: ListView.view.width
            spacing: 0

            Item { Layout.preferredHeight: 16 }
            Repeater {
                model: section.modelData
                ItemDelegate {
                    id: row
                    // A list row of the style takes no keyboard focus; here Tab stops at it.
                    focusPolicy: Qt.StrongFocus
                    required property var modelData
                    objectName: "moreRow_" + modelData.screen
                    Layout.fillWidth: true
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
