import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One stored test: its date, the hold with the personal-best mark, the first contraction and the
// pulse low. A swipe to the left, the context menu or the edit mode's button deletes it. A row of
// the freediving history (RowList): the keys reach it as a whole, its menu deletes it, and its
// buttons are for the mouse.
SwipeDelegate {
    id: row
    focusPolicy: Qt.ClickFocus

    property bool editing: false
    signal opened()
    signal deleted()

    leftPadding: 16
    rightPadding: 16
    background: Rectangle {
        radius: 10
        color: row.palette.base
    }
    onClicked: editing ? undefined : row.opened()

    contentItem: RowLayout {
        spacing: 8
        ToolButton {
            objectName: "deleteRowButton"
            focusPolicy: Qt.NoFocus
            visible: row.editing
            text: SymbolFont.icon("minus.circle.fill")
            font.family: SymbolFont.family
            font.pixelSize: 22
            palette.buttonText: ColorRoles.color("red")
            Accessible.name: "Delete"
            onClicked: row.deleted()
        }
        Label {
            Layout.fillWidth: true
            text: row.date
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        ColumnLayout {
            spacing: 2
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 6
                Label {
                    visible: row.isBest
                    text: "PB"
                    font.pixelSize: 12
                    font.bold: true
                    color: ColorRoles.color("accent")
                }
                Label {
                    objectName: "rowDuration"
                    text: row.duration
                    font.family: DigitFont.family
                }
            }
            Label {
                visible: text !== ""
                Layout.alignment: Qt.AlignRight
                objectName: "rowContraction"
                text: row.contraction
                font.pixelSize: 12
                font.family: DigitFont.family
                color: ColorRoles.color("secondary")
            }
            Label {
                visible: text !== ""
                Layout.alignment: Qt.AlignRight
                objectName: "rowLow"
                text: row.low
                font.pixelSize: 12
                font.family: DigitFont.family
                color: ColorRoles.color("secondary")
            }
        }
    }

    swipe.right: SwipeActionButton {
        focusPolicy: Qt.NoFocus
        height: row.height
        anchors.right: parent.right
        symbol: "trash"
        text: "Delete"
        tint: ColorRoles.color("red")
        onClicked: row.deleted()
    }
    swipe.onCompleted: row.deleted()

    ContextMenuArea { menu: menu }
    onPressAndHold: menu.popup()
    AppMenu {
        id: menu
        MenuItem {
            text: "Delete"
            onTriggered: row.deleted()
        }
    }
}
