.pragma library

// Where the desktop offers no file or folder dialog of its own, Qt draws one in the window whose
// background goes through an effect that the software renderer drops, which leaves its list over
// the page: those backgrounds are drawn plain instead.
// The overlay of the dialog's window, none while it has no window.
function drawIn(overlay) {
    if (!overlay) return
    for (let i = 0; i < overlay.children.length; ++i) {
        const item = overlay.children[i]
        if (item.visible && item.background && item.background.layer.enabled)
            item.background.layer.enabled = false
    }
}
