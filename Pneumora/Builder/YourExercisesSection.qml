import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The user's own exercises in the Training tab: a tap starts one; a swipe to the left, a right
// click, a long press, the Menu key or Shift+F10 offers "Edit" and "Delete", and the Delete key
// asks to delete; "New exercise" opens the builder. The rows are one list for the keys (RowList):
// the swipe's buttons are for the mouse, the menu offers the same.
ColumnLayout {
    id: section

    property string search
    required property AppRouter router
    required property HistoryStore history
    required property CustomExerciseBuilderHost builders
    readonly property alias deleteConfirmation: confirmation

    objectName: "yourExercisesSection"
    spacing: 0

    YourExercisesModel {
        id: exercises
        objectName: "yourExercises"
        search: section.search
        router: section.router
        history: section.history
        builders: section.builders
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.leftMargin: 16
        text: "Your exercises"
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Material.secondaryTextColor
    }
    RowList {
        objectName: "yourExercisesList"
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        // The page scrolls, the list shows whole.
        interactive: false
        model: exercises
        delegate: SwipeDelegate {
            id: row
            focusPolicy: Qt.ClickFocus
            required property int index
            required property string name
            required property string description
            required property string lengthText
            required property bool readable
            objectName: "yourExercise_" + index
            width: ListView.view.width
            onClicked: exercises.start(index)
            onPressAndHold: actions.popup()
            Keys.onDeletePressed: exercises.askDelete(index)
            ContextMenuArea { menu: actions }
            contentItem: ColumnLayout {
                spacing: 4
                Label {
                    Layout.fillWidth: true
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
                Label {
                    visible: row.description !== ""
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    text: row.description
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    color: Material.secondaryTextColor
                }
                Label {
                    visible: row.readable
                    text: row.lengthText
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Material.accent
                }
            }
            swipe.right: Row {
                anchors.right: parent.right
                height: parent.height
                SwipeActionButton {
                    objectName: "editExercise"
                    focusPolicy: Qt.NoFocus
                    visible: row.readable
                    height: parent.height
                    symbol: "pencil"
                    text: "Edit"
                    tint: Material.color(Material.Blue)
                    onClicked: {
                        row.swipe.close()
                        exercises.edit(row.index)
                    }
                }
                SwipeActionButton {
                    objectName: "deleteExercise"
                    focusPolicy: Qt.NoFocus
                    height: parent.height
                    symbol: "trash"
                    text: "Delete"
                    tint: Material.color(Material.Red)
                    onClicked: {
                        row.swipe.close()
                        exercises.askDelete(row.index)
                    }
                }
            }
            AppMenu {
                id: actions
                SymbolMenuItem {
                    enabled: row.readable
                    symbol: "pencil"
                    text: "Edit"
                    onTriggered: exercises.edit(row.index)
                }
                SymbolMenuItem {
                    symbol: "trash"
                    text: "Delete"
                    Material.foreground: Material.Red
                    onTriggered: exercises.askDelete(row.index)
                }
            }
        }
    }
    SymbolButton {
        objectName: "newExercise"
        Layout.leftMargin: 16
        symbol: "plus"
        text: "New exercise"
        onClicked: exercises.create()
    }
    Label {
        objectName: "yourExercisesFooter"
        visible: exercises.showsFooter
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: "Build your own exercise from phases of breathing, holds, and pressure targets."
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: Material.secondaryTextColor
    }

    ModalDialog {
        id: confirmation
        visible: exercises.confirmingDelete
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        title: exercises.deleteTitle
        Label {
            width: parent.width
            text: "Saved sessions stay in your history."
            wrapMode: Text.Wrap
            color: Material.secondaryTextColor
        }
        footer: DialogButtonBox {
            Button {
                objectName: "confirmDeleteButton"
                text: "Delete"
                flat: true
                Material.foreground: Material.color(Material.Red)
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: exercises.confirmDelete()
            }
            Button {
                text: "Cancel"
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onClosed: exercises.cancelDelete()
    }
}
