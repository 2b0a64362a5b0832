import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The Training tab: every built-in exercise by where it comes from, then the user's own, all
// searchable; a tap presents one.
Page {
    id: screen

    required property AppRouter router
    required property HistoryStore history
    required property CustomExerciseBuilderHost builders

    TrainingScreenModel {
        id: catalog
        router: screen.router
    }

    ColumnLayout {
        // One readable column on a wide window.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(TypeSize.readableWidth, parent.width)
        spacing: 0

        TextField {
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            placeholderText: "Search exercises"
            onTextChanged: catalog.query = text
        }

        // Every list of exercises made whole, in reading order: Tab goes from the search field to
        // each list, where the arrows walk its rows.
        ScrollView {
            id: scroll
            objectName: "catalogList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: scroll.availableWidth
                spacing: 0

                Repeater {
                    model: catalog.groups
                    delegate: ColumnLayout {
                        id: group
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0

                        Label {
                            objectName: "groupTitle"
                            Layout.fillWidth: true
                            Layout.topMargin: 16
                            Layout.leftMargin: 16
                            text: group.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: Material.secondaryTextColor
                        }
                        RowList {
                            objectName: "catalogRows"
                            Layout.fillWidth: true
                            Layout.preferredHeight: contentHeight
                            // The page scrolls, the list shows whole.
                            interactive: false
                            model: group.modelData.rows
                            delegate: ItemDelegate {
                                required property var modelData
                                focusPolicy: Qt.ClickFocus
                                objectName: "exercise_" + modelData.id
                                width: ListView.view.width
                                contentItem: TrainingExerciseRow { exercise: modelData }
                                onClicked: catalog.start(modelData.id)
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            text: group.modelData.footer
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: 12
                            color: Material.secondaryTextColor
                        }
                    }
                }

                YourExercisesSection {
                    Layout.fillWidth: true
                    search: catalog.query
                    router: screen.router
                    history: screen.history
                    builders: screen.builders
                }
                Label {
                    objectName: "noMatch"
                    visible: catalog.noMatchText.length > 0
                    Layout.fillWidth: true
                    Layout.margins: 16
                    text: catalog.noMatchText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Material.secondaryTextColor
                }
                Label {
                    visible: catalog.unavailable.length > 0
                    Layout.leftMargin: 16
                    Layout.topMargin: 16
                    text: "Not available yet"
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Material.secondaryTextColor
                }
                Repeater {
                    model: catalog.unavailable
                    ColumnLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.margins: 16
                        opacity: 0.7
                        spacing: 4
                        Label { text: modelData.name; textFormat: Text.PlainText; font.weight: Font.DemiBold }
                        Label {
                            Layout.fillWidth: true
                            text: modelData.description
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            maximumLineCount: 3
                            color: Material.secondaryTextColor
                        }
                        Label {
                            Layout.fillWidth: true
                            text: modelData.reason
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            maximumLineCount: 3
                            font.pixelSize: 12
                            color: Material.secondaryTextColor
                        }
                        CapsuleBadge { text: modelData.badge; fill: modelData.badgeColor; fillOpacity: modelData.badgeOpacity }
                    }
                }
                Item { Layout.preferredHeight: 16 }
            }
        }
    }
}
