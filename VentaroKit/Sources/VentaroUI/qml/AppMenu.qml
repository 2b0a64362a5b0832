import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// A menu of the app: as wide as its widest entry, over its own opaque background.
Menu {
    id: menu

    // The style keeps a menu at its background's width, whatever its entries need.
    readonly property real widestEntry: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.visible) widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }

    // The row it was opened under by key, while it is open.
    property Item row: null

    // Opens under the row's start, wholly in the window with all its entries, above the row when
    // there is no room below; placed again as its entries take their height.
    function popupUnder(item) {
        row = item
        popup(item, 0, item.height)
        placeUnderRow()
    }
    function placeUnderRow() {
        if (!row || !row.Window.window)
            return
        const place = MenuPlacement.forRow(row.mapToItem(null, 0, 0, row.width, row.height),
                                           Qt.size(width, implicitHeight), Qt.size(row.Window.width, row.Window.height))
        const local = row.mapFromItem(null, place.x, place.y)
        x = local.x
        y = local.y
    }
    onImplicitHeightChanged: placeUnderRow()
    onClosed: row = null

    // The control that had the keys when the menu opened. A closing popup hands the keys to the
    // window's content, from where they reach no toolbar: they come back to this control as the
    // menu starts to close, unless an entry gave them elsewhere (a sheet or dialog it opened gives
    // them back to this control itself), or the control is gone. A row's menu opened by key
    // leaves them to that hand-over, which brings them back to the row in the page.
    property Item opener: null
    onAboutToShow: opener = parent ? parent.Window.activeFocusItem : null
    onAboutToHide: {
        const now = opener ? opener.Window.activeFocusItem : null
        let inside = false
        for (let item = now; item && !inside; item = item.parent) inside = item === contentItem.parent
        if (row === null && opener && opener.visible
                && (now === null || now === opener.Window.contentItem || inside))
            opener.forceActiveFocus(Qt.OtherFocusReason)
        opener = null
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, widestEntry + leftPadding + rightPadding)
    Material.elevation: 0
    background: PopupBackground {
        implicitHeight: menu.Material.menuItemHeight
    }
}
