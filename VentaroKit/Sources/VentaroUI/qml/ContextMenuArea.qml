import QtQuick
import QtQuick.Controls
import Ventaro.UI

// Opens a menu at the pointer on a right click over the item it fills, and keeps the click from
// that item, so a row that opens its page on a click opens only its menu. The Menu key and
// Shift+F10 open it too while that item has the keyboard, under the item's start, or above the item
// when there is no room below it.
MouseArea {
    id: area

    required property AppMenu menu

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    onClicked: menu.popup()

    Shortcut {
        sequences: ["Menu", "Shift+F10"]
        enabled: area.parent !== null && area.parent.activeFocus
        onActivated: {
            const row = area.parent
            area.menu.popup(row, 0, row.height)
            // Wholly in the window with all its entries, above the row when there is no room below.
            const place = MenuPlacement.forRow(row.mapToItem(null, 0, 0, row.width, row.height),
                                               Qt.size(area.menu.width, area.menu.wholeHeight),
                                               Qt.size(row.Window.width, row.Window.height))
            const local = row.mapFromItem(null, place.x, place.y)
            area.menu.x = local.x
            area.menu.y = local.y
        }
    }
}
