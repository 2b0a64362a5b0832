import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One program of the Sports list: symbol, name, focuses and pin button. A swipe from the leading
// edge, a right click or a press-and-hold offers the pin action as well, and so do the Menu key
// and Shift+F10: a row of the list (RowList) has the keys as a whole, its pin button is for the
// mouse.
SwipeDelegate {
    id: row
    focusPolicy: Qt.ClickFocus

    required property string categoryID
    required property string name
    required property string glyph
    required property string subtitle
    required property bool pinned
    required property string pinLabel
    required property string pinIcon
    required property string swipeIcon
    property string saveError

    signal open()
    signal togglePin()

    objectName: "category_" + categoryID

    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Label {
                Layout.preferredWidth: 30
                horizontalAlignment: Text.AlignHCenter
                text: row.glyph
                textFormat: Text.PlainText
                font.family: SymbolFont.family
                font.pixelSize: Math.round(24 * TypeSize.scale)
                color: Material.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: row.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Math.round(16 * TypeSize.scale)
                    font.weight: Font.DemiBold
                }
                Label {
                    objectName: "subtitle"
                    // One line of the focus names; the program's page lists them all.
                    readonly property bool excerpt: true
                    Layout.fillWidth: true
                    text: row.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Math.round(12 * TypeSize.scale)
                    color: Material.secondaryTextColor
                }
            }
            ToolButton {
                objectName: "pinButton"
                focusPolicy: Qt.NoFocus
                Layout.preferredWidth: Math.max(44, implicitWidth)
                Layout.preferredHeight: 44
                text: row.pinIcon
                font.family: SymbolFont.family
                font.pixelSize: Math.round(22 * TypeSize.scale)
                // The unpinned pin shares the glyph of the pinned one; it is drawn faint.
                opacity: row.pinned ? 1 : 0.4
                Accessible.name: row.pinLabel
                onClicked: row.togglePin()
            }
        }
        // Why the last change of this row's pin could not be saved.
        SaveErrorLabel {
            objectName: "pinError"
            text: row.saveError
        }
    }

    swipe.left: Rectangle {
        width: parent.width
        height: parent.height
        color: ColorRoles.color("orange")
        SymbolLabel {
            objectName: "swipePinLabel"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            glyph: row.swipeIcon
            text: row.pinLabel
            color: "white"
        }
    }
    swipe.onCompleted: {
        row.togglePin()
        swipe.close()
    }

    onClicked: row.open()
    onPressAndHold: menu.popup()
    ContextMenuArea { menu: menu }
    AppMenu {
        id: menu
        SymbolMenuItem {
            objectName: "pinMenuItem"
            glyph: row.swipeIcon
            text: row.pinLabel
            onTriggered: row.togglePin()
        }
    }
}
