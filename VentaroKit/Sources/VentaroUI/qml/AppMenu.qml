import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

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

    // The height that shows all its entries, known before it has laid them out.
    readonly property real wholeHeight: {
        let height = topPadding + bottomPadding
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.visible) height += entry.height > 0 ? entry.height : entry.implicitHeight
        }
        return height
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, widestEntry + leftPadding + rightPadding)
    Material.elevation: 0
    background: PopupBackground {
        implicitHeight: menu.Material.menuItemHeight
    }
}
