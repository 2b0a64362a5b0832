import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One tab's navigation stack under a bar with the current screen's title and a back button. A
// pushed screen takes the keyboard focus; going back hands it to the control that pushed it.
Page {
    id: tab

    required property Component screen
    required property string screenTitle
    readonly property alias depth: stack.depth
    // The control that had the focus when each screen above the first was pushed.
    property var openers: []
    // The focus before the latest change: the stack focuses the screen it pushes before it tells.
    property Item previousFocus: null
    property Item lastFocus: null
    readonly property Item focusNow: Window.activeFocusItem
    onFocusNowChanged: {
        previousFocus = lastFocus
        lastFocus = focusNow
    }

    function holds(item) {
        for (let up = item; up !== null; up = up.parent)
            if (up === tab)
                return true
        return false
    }
    // Goes back one screen as the back button does; false when there is none to go back to.
    function goBack() {
        if (!backButton.visible)
            return false
        stack.pop()
        return true
    }

    // The bar stands before the screen among the page's items, so Tab reaches its buttons before
    // the screen under it, as they read (a page's header comes after its content).
    ToolBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // Flat: the raised look needs a shader the software renderer lacks.
        Material.elevation: 0
        RowLayout {
            anchors.fill: parent
            ToolButton {
                id: backButton
                objectName: "backButton"
                // A screen whose session is left through its own buttons hides it.
                visible: stack.depth > 1 && !(stack.currentItem && stack.currentItem.hidesBackButton === true)
                text: SymbolFont.icon("chevron.left")
                font.family: SymbolFont.family
                font.pixelSize: 24
                onClicked: stack.pop()
            }
            Label {
                objectName: "navigationTitle"
                Layout.fillWidth: true
                leftPadding: backButton.visible ? 0 : 16
                text: stack.currentItem ? stack.currentItem.title : ""
                textFormat: Text.PlainText
                // A long title takes a second line rather than losing its end.
                wrapMode: Text.Wrap
                font.pixelSize: 20
                font.bold: true
            }
            // A screen's own bar button, when it names one.
            Loader {
                objectName: "toolbarAction"
                sourceComponent: stack.currentItem ? stack.currentItem.toolbarAction || null : null
            }
        }
    }

    StackView {
        id: stack
        objectName: "navigationStack"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Component.onCompleted: push(tab.screen, { title: tab.screenTitle })
        onCurrentItemChanged: {
            if (tab.openers.length < depth - 1) {
                const focused = Window.activeFocusItem
                tab.openers.push(focused === currentItem ? tab.previousFocus : focused)
                currentItem.forceActiveFocus(Qt.OtherFocusReason)
                return
            }
            if (tab.openers.length <= Math.max(depth - 1, 0))
                return
            let opener = null
            while (tab.openers.length > Math.max(depth - 1, 0))
                opener = tab.openers.pop()
            // The opener of a screen pushed from elsewhere (another tab, a link) is not ours to focus.
            if (opener !== null && tab.holds(opener))
                opener.forceActiveFocus(Qt.OtherFocusReason)
            else if (currentItem !== null)
                currentItem.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
}
