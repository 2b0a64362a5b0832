import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One saved lung test: its date and summary, on its share of the section's card. Deleted by a
// full swipe, its menu, in edit mode its button, or the Delete key once the screen has asked. A row
// of the History list (RowList): the arrows bring the keys to its row on the card, a click too.
FocusScope {
    id: entry

    required property int index
    required property string date
    required property string summary
    required property LungTestListModel tests
    required property bool editing
    // The Delete key: the screen asks first.
    signal deleteAsked()

    readonly property bool first: index === 0
    readonly property bool last: index === tests.count - 1
    readonly property int topGap: first ? 16 : 6
    readonly property int bottomGap: last ? 16 : 6

    implicitHeight: testRow.implicitHeight + topGap + bottomGap
    // The card's rounded corners show at the first and last rows only.
    clip: true

    CardBackground {
        x: 16
        width: parent.width - 32
        y: entry.first ? 0 : -radius
        height: parent.height - y + (entry.last ? 0 : radius)
    }

    SwipeDelegate {
        id: testRow
        focus: true
        focusPolicy: Qt.ClickFocus
        objectName: "lungTestRow_" + entry.index
        x: 32
        y: entry.topGap
        width: parent.width - 64
        padding: 4
        Keys.onDeletePressed: entry.deleteAsked()
        contentItem: RowLayout {
            spacing: 8
            EditDeleteButton {
                visible: entry.editing
                onClicked: entry.tests.remove([entry.index])
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: entry.date
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                Label {
                    Layout.fillWidth: true
                    objectName: "lungTestSummary"
                    text: entry.summary
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    font.family: DigitFont.family
                    color: Material.secondaryTextColor
                }
            }
        }
        swipe.right: SwipeDeleteBackground { width: testRow.width; height: testRow.height }
        swipe.onCompleted: entry.tests.remove([entry.index])
        onPressAndHold: testMenu.popup()
        ContextMenuArea { menu: testMenu }
        AppMenu {
            id: testMenu
            MenuItem {
                text: "Delete"
                onTriggered: entry.tests.remove([entry.index])
            }
        }
    }
}
