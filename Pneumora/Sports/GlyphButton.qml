import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// A button whose label is a symbol glyph before its text, each in its own font.
Button {
    id: button

    property string glyph

    contentItem: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Label {
            text: button.glyph
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: Math.round(20 * TypeSize.scale)
            color: label.color
        }
        Label {
            id: label
            Layout.maximumWidth: button.availableWidth - 28
            text: button.text
            textFormat: Text.PlainText
            font: button.font
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: !button.enabled ? button.Material.hintTextColor
                 : button.flat ? button.Material.foreground
                 : button.highlighted ? button.Material.primaryHighlightedTextColor : button.Material.foreground
        }
        Item { Layout.fillWidth: true }
    }
}
