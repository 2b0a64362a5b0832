import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A combo box whose list opens over its own opaque background.
ComboBox {
    id: box

    // The least width that shows its longest option whole in its current font (the style's own
    // measure of the widest text leaves out the padding around the value).
    readonly property real widestOptionWidth: {
        const font = optionMetrics.font;
        let widest = 0;
        for (let index = 0; index < count; ++index)
            widest = Math.max(widest, optionMetrics.advanceWidth(textAt(index)));
        return Math.ceil(widest) + leftPadding + rightPadding + contentItem.leftPadding + contentItem.rightPadding;
    }

    popup.background: PopupBackground {}

    FontMetrics {
        id: optionMetrics
        font: box.contentItem.font
    }
}
