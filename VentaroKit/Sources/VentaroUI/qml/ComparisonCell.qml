import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// One cell of a comparison table: an optional symbol and a text, in the cell's colour.
Row {
    id: root

    required property var cell
    readonly property bool coloured: cell.color !== undefined

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: cell.spoken
    Accessible.ignored: cell.hidden

    Label {
        visible: root.cell.glyph.length > 0
        anchors.verticalCenter: parent.verticalCenter
        text: root.cell.glyph
        textFormat: Text.PlainText
        font.family: SymbolFont.family
        font.pixelSize: 16
        color: root.coloured ? root.cell.color : Material.foreground
    }
    Label {
        text: root.cell.text
        textFormat: Text.PlainText
        font.pixelSize: root.cell.caption ? 12 : 16
        font.bold: root.cell.bold
        color: root.coloured ? root.cell.color : Material.foreground
    }
}
