import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// The delete control a history row shows in edit mode.
ToolButton {
    objectName: "editDeleteButton"
    text: SymbolFont.icon("minus.circle.fill")
    font.family: SymbolFont.family
    font.pixelSize: 22
    Material.foreground: Material.color(Material.Red)
    Accessible.name: "Delete"
}
