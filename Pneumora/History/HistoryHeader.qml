import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// Everything of the History tab above the session rows: the strength and capacity charts (or
// their empty texts), the lung tests, and the heading of the training sessions.
ColumnLayout {
    id: header

    required property LungTestListModel tests
    required property bool editing
    required property int sessionCount
    required property string deleteError

    spacing: 12

    Item { Layout.preferredHeight: 4 }

    FormSection {
        objectName: "strengthSection"
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        heading: "Strength"
        HistoryChart {
            objectName: "strengthChart"
            visible: header.tests.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 200 * TypeSize.scale
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            chart: header.tests.strengthChart
        }
        EmptyText {
            objectName: "strengthEmpty"
            visible: header.tests.count === 0
            text: "Take a lung test to start tracking your strength."
        }
    }

    FormSection {
        objectName: "capacitySection"
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        heading: "Lung capacity"
        HistoryChart {
            objectName: "capacityChart"
            visible: header.tests.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 160 * TypeSize.scale
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            chart: header.tests.capacityChart
        }
        EmptyText {
            objectName: "capacityEmpty"
            visible: header.tests.count === 0
            text: "No lung tests yet."
        }
    }

    FormSection {
        objectName: "lungTestsSection"
        visible: header.tests.count > 0
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        heading: "Lung tests"
        Repeater {
            model: header.tests
            SwipeDelegate {
                id: testRow
                // A list row of the style takes no keyboard focus; here Tab stops at it.
                focusPolicy: Qt.StrongFocus
                required property int index
                required property string date
                required property string summary
                objectName: "lungTestRow_" + index
                Layout.fillWidth: true
                padding: 4
                contentItem: RowLayout {
                    spacing: 8
                    EditDeleteButton {
                        visible: header.editing
                        onClicked: header.tests.remove([testRow.index])
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: testRow.date
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                        }
                        Label {
                            Layout.fillWidth: true
                            objectName: "lungTestSummary"
                            text: testRow.summary
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            font.family: DigitFont.family
                            color: Material.secondaryTextColor
                        }
                    }
                }
                swipe.right: SwipeDeleteBackground { width: testRow.width; height: testRow.height }
                swipe.onCompleted: header.tests.remove([testRow.index])
                onPressAndHold: testMenu.popup()
                ContextMenuArea { menu: testMenu }
                AppMenu {
                    id: testMenu
                    MenuItem {
                        text: "Delete"
                        onTriggered: header.tests.remove([testRow.index])
                    }
                }
            }
        }
    }

    Label {
        objectName: "historyDeleteError"
        visible: text.length > 0
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: header.tests.deleteError || header.deleteError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: ColorRoles.color("red")
    }

    Label {
        Layout.leftMargin: 32
        text: "Training sessions"
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Material.secondaryTextColor
    }
    EmptyText {
        objectName: "sessionsEmpty"
        visible: header.sessionCount === 0
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: "No training sessions yet."
    }
}
