import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The Today tab: today's planned sessions, the pinned programs, the training statistics, the
// latest lung test and the two ways into training and testing.
Page {
    id: screen

    required property AppRouter router
    required property QtObject profile
    required property HistoryStore history

    TodayScreenModel {
        id: today
        router: screen.router
        profile: screen.profile
        history: screen.history
    }

    function openLungTest() {
        screen.StackView.view.push(Qt.resolvedUrl("LungTestScreen.qml"), { title: "Lung Test" })
    }

    ScrollView {
        id: scroll
        objectName: "todayScroll"
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        ColumnLayout {
            x: Math.max(16, (scroll.availableWidth - width) / 2)
            width: Math.min(TypeSize.readableWidth, scroll.availableWidth - 32)
            spacing: 20

            Item { Layout.preferredHeight: 0 }

            Loader {
                Layout.fillWidth: true
                active: today.card !== null
                sourceComponent: TodayCard { model: today.card }
            }

            ListView {
                objectName: "pinnedChips"
                visible: today.chips.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: today.chips
                delegate: Button {
                    id: chip
                    required property var modelData
                    objectName: "chip_" + modelData.id
                    flat: true
                    height: 44
                    leftPadding: 12
                    rightPadding: 12
                    text: modelData.name
                    contentItem: Row {
                        spacing: 6
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.icon
                            textFormat: Text.PlainText
                            font.family: SymbolFont.family
                            font.pixelSize: 18
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.name
                            textFormat: Text.PlainText
                        }
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: Material.foreground
                        opacity: 0.08
                    }
                    onClicked: today.openCategory(modelData.id)
                    onPressAndHold: chipMenu.popup()
                    ContextMenuArea { menu: chipMenu }
                    AppMenu {
                        id: chipMenu
                        SymbolMenuItem {
                            objectName: "unpin"
                            symbol: "pin.slash"
                            text: "Unpin"
                            onTriggered: today.unpin(chip.modelData.id)
                        }
                    }
                }
            }

            // The chips' menu unpins.
            SaveErrorLabel {
                objectName: "pinError"
                text: today.pinFailure.text
            }

            GridLayout {
                objectName: "statistics"
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    model: today.statistics
                    Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "statistic_" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: tile.implicitHeight + 24
                        radius: 12
                        color: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.06)
                        ColumnLayout {
                            id: tile
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 4
                            Label {
                                text: modelData.title
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: Material.secondaryTextColor
                            }
                            Label {
                                objectName: "statisticValue"
                                text: modelData.value
                                textFormat: Text.PlainText
                                font.pixelSize: 20
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }

            GroupBox {
                objectName: "latestLungTest"
                Layout.fillWidth: true
                title: "Latest lung test"

                ColumnLayout {
                    width: parent.width
                    spacing: 8
                    Loader {
                        active: today.hasLungTest
                        visible: active
                        Layout.fillWidth: true
                        sourceComponent: ExpectedValuesGrid {
                            model: today.lungTest
                            horizontalSpacing: 16
                        }
                    }
                    Label {
                        visible: today.hasLungTest
                        Layout.fillWidth: true
                        text: today.lungTestDate
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Material.secondaryTextColor
                    }
                    ColumnLayout {
                        objectName: "noLungTest"
                        visible: !today.hasLungTest
                        Layout.fillWidth: true
                        Layout.minimumHeight: 80
                        spacing: 8
                        Item { Layout.fillHeight: true }
                        Label {
                            Layout.fillWidth: true
                            text: "Training targets come from your lung test. Take one first."
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Button {
                            objectName: "takeLungTest"
                            Layout.alignment: Qt.AlignHCenter
                            flat: true
                            text: "Take the lung test"
                            onClicked: screen.openLungTest()
                        }
                        Item { Layout.fillHeight: true }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Button {
                    objectName: "startTraining"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    highlighted: true
                    Material.elevation: 0
                    text: "Start training"
                    onClicked: today.startTraining()
                    contentItem: ButtonText { button: parent }
                }
                Button {
                    id: lungTestButton
                    objectName: "lungTestButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "Lung test"
                    Material.elevation: 0
                    Material.foreground: Material.accent
                    onClicked: screen.openLungTest()
                    contentItem: ButtonText { button: parent }
                    // Bordered: the style's filled look needs a shader the software renderer lacks.
                    background: Rectangle {
                        implicitHeight: 40
                        radius: 4
                        color: lungTestButton.down ? Qt.rgba(border.color.r, border.color.g, border.color.b, 0.12) : "transparent"
                        border.width: 1
                        border.color: lungTestButton.Material.accent
                    }
                }
            }

            Item { Layout.preferredHeight: 8 }
        }
    }
}
