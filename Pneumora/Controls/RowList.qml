import QtQuick
import QtQuick.Controls
import Pneumora

// A list of rows that is one Tab stop (RowKeys): the arrows, Page Up and Page Down, Home and End
// move its current row and show it; the current row wears the focus ring and takes Return, Delete
// and the Menu key, whose menu offers what the row's own buttons and swipe do (those are for the
// mouse and take no keys). A row takes the focus by a click, never by Tab. A list shown from its
// top stays at its top while its header grows or shrinks (the charts above the History list, a
// hint that wraps).
ListView {
    id: list

    activeFocusOnTab: count > 0
    // RowKeys moves the current row; the view shows it at once, without an animation.
    keyNavigationEnabled: false
    highlightMoveDuration: 0
    highlightResizeDuration: 0
    Keys.onPressed: event => event.accepted = RowKeys.move(list, event.key, event.modifiers)

    // Left without rows, the list hands the keys on.
    readonly property bool emptyWithKeys: activeFocus && count === 0
    onEmptyWithKeysChanged: if (emptyWithKeys) RowKeys.passOn(list)

    readonly property Item focusedItem: Window.activeFocusItem
    property bool hadKeys: false
    onFocusedItemChanged: hadKeys = RowKeys.follow(list, focusedItem, hadKeys)

    // Whether the list showed its top when it last moved: a header that grows moves the top up
    // without moving the list.
    property bool atTop: true
    onContentYChanged: atTop = atYBeginning
    Connections {
        target: list.headerItem
        function onHeightChanged() {
            if (list.atTop && !list.atYBeginning && !list.moving)
                list.positionViewAtBeginning()
        }
    }
}
