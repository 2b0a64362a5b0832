import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A button's text in the style's colours, wrapping where the style's own would lose its end.
Label {
    required property Button button

    text: button.text
    textFormat: Text.PlainText
    font: button.font
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: !button.enabled ? button.Material.hintTextColor
         : button.flat && button.highlighted ? button.Material.accentColor
         : button.highlighted ? button.Material.primaryHighlightedTextColor
         : button.Material.foreground
}
