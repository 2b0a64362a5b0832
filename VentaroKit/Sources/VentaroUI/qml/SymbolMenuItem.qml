import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// A menu entry with a symbol before its words: the symbol in the icon font, the words (the item's
// text) in the text font, since the icon font draws letters as nothing.
MenuItem {
    id: entry

    // The symbol's name, or its glyph where a model gives that.
    property string symbol
    property string glyph: SymbolFont.icon(symbol)

    readonly property color shownColor: enabled ? Material.foreground : Material.hintTextColor

    contentItem: Row {
        spacing: 12
        Label {
            objectName: "menuSymbol"
            anchors.verticalCenter: parent.verticalCenter
            text: entry.glyph
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: 20
            color: entry.shownColor
        }
        Label {
            objectName: "menuText"
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            textFormat: Text.PlainText
            font: entry.font
            color: entry.shownColor
        }
    }
}
