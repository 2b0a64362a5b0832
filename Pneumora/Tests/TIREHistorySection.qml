import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The saved TIRE tests: the chart of the total SMIP over time, then one row per test, newest
// first, one list for the keys (RowList); a row deletes on a swipe or from its menu.
FormSection {
    id: section

    required property TIREHistoryModel history

    heading: "History"

    Label {
        objectName: "noTIRETests"
        visible: section.history.count === 0
        text: "No TIRE tests yet."
        textFormat: Text.PlainText
        color: ColorRoles.color("secondary")
    }

    TIREHistoryChart {
        objectName: "tireHistoryChart"
        visible: section.history.count > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 180
        history: section.history
    }

    Label {
        objectName: "deleteError"
        visible: text.length > 0
        Layout.fillWidth: true
        text: section.history.deleteError
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: ColorRoles.color("red")
    }

    RowList {
        objectName: "tireHistoryList"
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        // The page scrolls, the list shows whole.
        interactive: false
        model: section.history
        delegate: SwipeDelegate {
            id: row
            focusPolicy: Qt.ClickFocus
            required property int index
            required property string date
            required property string values
            objectName: "tireRow_" + index
            width: ListView.view.width
            padding: 4
            contentItem: ColumnLayout {
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: row.date
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "tireRowValues"
                    Layout.fillWidth: true
                    text: row.values
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 15
                    color: ColorRoles.color("secondary")
                }
            }
            swipe.right: SwipeDeleteBackground { width: row.width; height: row.height }
            // A full swipe deletes at once.
            swipe.onCompleted: section.history.remove(index)
            onPressAndHold: menu.popup()
            ContextMenuArea { menu: menu }
            AppMenu {
                id: menu
                MenuItem {
                    objectName: "deleteItem"
                    text: "Delete"
                    onTriggered: section.history.remove(row.index)
                }
            }
        }
    }
}
