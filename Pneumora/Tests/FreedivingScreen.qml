import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The freediving hub: the personal best and its chart, the static apnea test, the CO₂ and O₂
// tables at a chosen level, the safety note and the stored tests.
Page {
    id: screen

    property bool editing: false

    FreedivingModel {
        id: freediving
        objectName: "freedivingModel"
        services: ScreenServices
    }

    // Every appearance brings back the profile's level: a push, a return from a screen above and a
    // return from another tab.
    StackView.onActivated: freediving.appear()
    onVisibleChanged: if (visible && StackView.status === StackView.Active) freediving.appear()

    function openDetail(row) {
        freediving.openDetail(row)
        screen.StackView.view.push(Qt.resolvedUrl("ApneaDetailScreen.qml"),
                                   { title: "Static apnea test", detail: freediving.detail })
    }

    ScrollView {
        id: scroll
        objectName: "freedivingScroll"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: Math.max(16, (scroll.availableWidth - width) / 2)
            width: Math.min(640, scroll.availableWidth - 32)
            spacing: 20

            Item { Layout.preferredHeight: 0 }

            FormSection {
                objectName: "personalBestSection"
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Label {
                        text: "Static personal best"
                        font.pixelSize: 12
                        color: ColorRoles.color("secondary")
                    }
                    Label {
                        objectName: "personalBest"
                        text: freediving.bestText
                        font.pixelSize: 44
                        font.family: DigitFont.family
                        font.weight: Font.DemiBold
                    }
                    Label {
                        objectName: "personalBestDate"
                        visible: text !== ""
                        text: freediving.bestDate
                        font.pixelSize: 12
                        color: ColorRoles.color("secondary")
                    }
                }
                FreedivingChart {
                    objectName: "freedivingChart"
                    visible: freediving.showsChart
                    Layout.fillWidth: true
                    model: freediving
                }
                Button {
                    objectName: "startApneaTest"
                    Layout.fillWidth: true
                    highlighted: true
                    Material.elevation: 0
                    font.capitalization: Font.MixedCase
                    text: "Static apnea test"
                    contentItem: SymbolLabel {
                        symbol: "timer"
                        text: "Static apnea test"
                        color: "white"
                    }
                    onClicked: freediving.startTest()
                }
            }
            Label {
                Layout.topMargin: -14
                leftPadding: 16
                Layout.fillWidth: true
                text: "CO₂ and O₂ tables are built from this result."
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: ColorRoles.color("secondary")
            }

            FormSection {
                objectName: "tablesSection"
                heading: "Tables"
                TabBar {
                    objectName: "levelPicker"
                    Layout.fillWidth: true
                    currentIndex: freediving.levelIndex
                    onCurrentIndexChanged: freediving.levelIndex = currentIndex
                    Accessible.name: "Level"
                    Repeater {
                        model: freediving.levels
                        SegmentButton {
                            required property string modelData
                            text: modelData
                            font.capitalization: Font.MixedCase
                        }
                    }
                }
                Repeater {
                    model: freediving.tables
                    ColumnLayout {
                        id: table
                        required property var modelData
                        required property int index
                        objectName: "table_" + index
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        Layout.bottomMargin: 4
                        spacing: 6
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                Layout.fillWidth: true
                                text: table.modelData.name
                                wrapMode: Text.Wrap
                                font.pixelSize: 17
                                font.weight: Font.DemiBold
                            }
                            Button {
                                objectName: "startTable_" + table.index
                                Material.elevation: 0
                                font.capitalization: Font.MixedCase
                                text: "Start"
                                onClicked: freediving.startTable(table.index)
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            text: table.modelData.description
                            wrapMode: Text.Wrap
                            font.pixelSize: 15
                        }
                        Label {
                            objectName: "tableSummary"
                            Layout.fillWidth: true
                            text: table.modelData.summary
                            wrapMode: Text.Wrap
                            font.pixelSize: 15
                            font.family: DigitFont.family
                            color: ColorRoles.color("accent")
                        }
                        Label {
                            visible: text !== ""
                            Layout.fillWidth: true
                            text: table.modelData.originNote
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: ColorRoles.color("secondary")
                        }
                    }
                }
            }
            Label {
                objectName: "tablesNote"
                visible: freediving.showsTablesNote
                Layout.topMargin: -14
                leftPadding: 16
                Layout.fillWidth: true
                text: "Take a static apnea test to build these tables from your personal best. Until then they use fixed holds."
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: ColorRoles.color("orange")
            }

            FormSection {
                objectName: "safetySection"
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Label {
                        Layout.alignment: Qt.AlignTop
                        text: SymbolFont.icon("exclamationmark.triangle")
                        font.family: SymbolFont.family
                        font.pixelSize: 20
                        color: ColorRoles.color("orange")
                    }
                    Label {
                        Layout.fillWidth: true
                        text: "Do breath holds only sitting or lying down, never in or near water, and never alone. Never hyperventilate before a hold. Stop at the first sign of dizziness. Do O₂ tables at most 2 or 3 times a week, not on back-to-back days."
                        wrapMode: Text.Wrap
                        font.pixelSize: 15
                    }
                }
            }

            ColumnLayout {
                objectName: "historySection"
                visible: freediving.historyTitle !== ""
                Layout.fillWidth: true
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "historyTitle"
                        Layout.fillWidth: true
                        leftPadding: 16
                        text: freediving.historyTitle
                        font.pixelSize: 13
                        color: Material.secondaryTextColor
                    }
                    Button {
                        objectName: "editButton"
                        flat: true
                        font.capitalization: Font.MixedCase
                        text: screen.editing ? "Done" : "Edit"
                        onClicked: screen.editing = !screen.editing
                    }
                }
                RowList {
                    objectName: "apneaHistoryList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: contentHeight
                    // The page scrolls, the list shows whole.
                    interactive: false
                    spacing: 6
                    model: freediving.history
                    delegate: ApneaHistoryRow {
                        required property int index
                        required property string date
                        required property string duration
                        required property bool isBest
                        required property string contraction
                        required property string low
                        objectName: "historyRow_" + index
                        width: ListView.view.width
                        editing: screen.editing
                        onOpened: screen.openDetail(index)
                        onDeleted: freediving.deleteRow(index)
                    }
                }
            }

            Item { Layout.preferredHeight: 8 }
        }
    }

    Sheet {
        id: testCover
        objectName: "apneaTestCover"
        shown: freediving.test !== null
        background: Rectangle { color: screen.palette.window }
        Loader {
            anchors.fill: parent
            focus: true
            active: freediving.test !== null
            sourceComponent: ApneaTestScreen { test: freediving.test }
        }
    }
}
