import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// A symbol before a text, both in one colour.
RowLayout {
    id: row

    // The symbol's name, or its glyph where a model gives that.
    property string symbol
    property string glyph: SymbolFont.icon(symbol)
    property string text
    property color color: Material.foreground

    spacing: 8
    Label {
        text: row.glyph
        textFormat: Text.PlainText
        font.family: SymbolFont.family
        font.pixelSize: 20
        color: row.color
    }
    Label {
        objectName: "symbolLabelText"
        Layout.fillWidth: true
        // Its width comes from the row alone: a wrapping text that also sized the row would loop.
        Layout.preferredWidth: 0
        text: row.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: row.color
    }
}
