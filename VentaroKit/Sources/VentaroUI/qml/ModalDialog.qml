import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Ventaro.UI

// A dialog centred in the window over its own background, at most the window's size less a margin,
// under a title that wraps rather than being cut and is shown as plain text (it may name the user's
// things); Escape closes it as its Cancel does (rejected, then closed).
Dialog {
    id: dialog

    // The width the dialog takes when the window has room for it.
    property real preferredWidth: 400

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(preferredWidth, parent ? parent.width - 32 : preferredWidth)
    height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)
    // The sum of the parts, without the style's detour through the header's and footer's implicit
    // sizes, which makes a binding loop with a wrapping text inside.
    implicitHeight: (header && header.visible ? header.implicitHeight + spacing : 0)
                    + (footer && footer.visible ? footer.implicitHeight + spacing : 0)
                    + contentHeight + topPadding + bottomPadding
    modal: true
    focus: true
    // Takes the keys as it starts to open, not once its opening transition ends: keys pressed
    // meanwhile would reach what lies behind it. They go to its safe choice every time, never to
    // the button that had them at an earlier opening (Return would then throw something away).
    onVisibleChanged: if (visible) {
        opener = parent ? FocusOrigin.of(parent.Window.activeFocusItem) : null
        const keys = safeChoice() || dialog
        keys.forceActiveFocus()
    }
    // A footer of standard buttons hands the keys to its first button once the dialog is open.
    onOpened: {
        readingOrder()
        const keys = safeChoice() || dialog
        keys.forceActiveFocus()
    }
    // The control that had the keyboard when the dialog opened; it has it back once the dialog
    // closes, unless the dialog's choice gave it elsewhere.
    property Item opener: null
    onClosed: {
        const now = parent ? parent.Window.activeFocusItem : null
        let inside = false
        for (let item = now; item && !inside; item = item.parent) inside = item === contentItem.parent
        if (opener && opener.visible && (now === null || now === parent.Window.contentItem || inside))
            opener.forceActiveFocus(Qt.OtherFocusReason)
        opener = null
    }

    closePolicy: Popup.CloseOnEscape
    Material.elevation: 0
    background: PopupBackground {}
    // The buttons stand on the dialog's own rounded background; the style's square one, a pixel
    // wider, would cut notches into its corners.
    Component.onCompleted: if (footer && footer.background) footer.background.visible = false

    // Tab in reading order: the dialog's words and fields before its buttons, and the buttons as
    // they stand, from start to end. The style puts the footer first, and a button box keeps its
    // buttons in the order a dialog writes them, not the order it shows them in.
    function readingOrder() {
        if (!footer) return
        ReadingOrder.arrange([contentItem, footer])
        const buttons = []
        for (let i = 0; footer.contentChildren && i < footer.contentChildren.length; ++i)
            buttons.push(footer.contentChildren[i])
        ReadingOrder.arrange(buttons)
    }

    // The dialog sets its content's width before its header's; a header whose height followed its
    // width at once would change the dialog's height in the middle of that (a binding loop that
    // leaves the height stale). A layout settles its height once the dialog is laid out.
    header: ColumnLayout {
        visible: dialog.title.length > 0

        Label {
            Layout.fillWidth: true
            Layout.margins: 24
            Layout.bottomMargin: 0
            text: dialog.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.bold: true
            font.pixelSize: Math.round(16 * TypeSize.scale)
        }
    }

    // The footer's button that rejects (Cancel, Keep editing, Close), else its only button.
    function safeChoice() {
        if (!(footer instanceof DialogButtonBox)) return null
        for (const standard of [Dialog.Cancel, Dialog.Close, Dialog.No, Dialog.Abort]) {
            const button = footer.standardButton(standard)
            if (button && button.visible) return button
        }
        const buttons = footer.contentChildren
        for (let i = 0; i < buttons.length; ++i)
            if (buttons[i].DialogButtonBox.buttonRole === DialogButtonBox.RejectRole && buttons[i].visible)
                return buttons[i]
        return buttons.length === 1 ? buttons[0] : null
    }
}
