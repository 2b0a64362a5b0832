import QtQuick
import QtQuick.Controls

// A tab of a tab bar or segmented choice. The arrow keys choose the tab beside the one that has
// the keyboard and take the keyboard there; the bar's own arrows step from the chosen tab,
// wherever the keyboard is.
TabButton {
    id: button

    function step(offset) {
        const bar = TabBar.tabBar
        const next = bar ? bar.itemAt(TabBar.index + offset) : null
        if (!next || !next.enabled) return
        bar.setCurrentIndex(TabBar.index + offset)
        next.forceActiveFocus(Qt.TabFocusReason)
    }

    Keys.onLeftPressed: step(mirrored ? 1 : -1)
    Keys.onRightPressed: step(mirrored ? -1 : 1)
}
