import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One saved training session: name and date (stacked at large text sizes), level and dial, the
// summary. Opens its detail; deleted by a full swipe, its menu, in edit mode its button, or the
// Delete key once the screen has asked. A row of the History list (RowList): the arrows bring the
// keys here, a click too.
SwipeDelegate {
    id: row
    focusPolicy: Qt.ClickFocus

    required property int index
    required property string name
    required property string date
    required property string levelAndDial
    required property string summary
    required property SessionListModel sessions
    required property bool editing
    signal opened()
    // The Delete key: the screen asks first.
    signal deleteAsked()

    objectName: "sessionRow_" + index
    leftPadding: 32
    rightPadding: 32
    onClicked: if (!row.editing) row.opened()
    Keys.onDeletePressed: row.deleteAsked()

    contentItem: RowLayout {
        spacing: 8
        EditDeleteButton {
            visible: row.editing
            onClicked: row.sessions.remove([row.index])
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            // One layout for both arrangements, so its texts stay the same items when the size changes.
            GridLayout {
                objectName: "sessionHeaderLine"
                Layout.fillWidth: true
                columns: TypeSize.isAccessibilitySize ? 1 : 2
                rowSpacing: 2
                columnSpacing: 8
                Label {
                    objectName: "sessionName"
                    Layout.fillWidth: true
                    text: row.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "sessionDate"
                    Layout.alignment: Qt.AlignTop
                    text: row.date
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Material.secondaryTextColor
                }
            }
            Label {
                Layout.fillWidth: true
                text: row.levelAndDial
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Material.secondaryTextColor
            }
            Label {
                objectName: "sessionSummary"
                Layout.fillWidth: true
                text: row.summary
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                font.family: DigitFont.family
                color: Material.secondaryTextColor
            }
        }
    }
    swipe.right: SwipeDeleteBackground { width: row.width; height: row.height }
    swipe.onCompleted: row.sessions.remove([row.index])
    onPressAndHold: sessionMenu.popup()
    ContextMenuArea { menu: sessionMenu }
    AppMenu {
        id: sessionMenu
        objectName: "sessionMenu"
        onAboutToShow: shareBreathsItem.available = row.sessions.hasBreaths(row.index)
        SymbolMenuItem {
            id: shareBreathsItem
            property bool available: false
            objectName: "shareBreathsItem"
            visible: available
            height: available ? implicitHeight : 0
            symbol: "square.and.arrow.up"
            text: "Share breaths CSV"
            onTriggered: row.sessions.shareBreaths(row.index)
        }
        SymbolMenuItem {
            objectName: "deleteSessionItem"
            symbol: "trash"
            text: "Delete"
            Material.foreground: Material.Red
            onTriggered: row.sessions.remove([row.index])
        }
    }
}
