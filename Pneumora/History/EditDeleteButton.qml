import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// The delete control a history row shows in edit mode. For the mouse: the keys reach a row as a
// whole, and its menu and the Delete key delete it.
ToolButton {
    objectName: "editDeleteButton"
    focusPolicy: Qt.NoFocus
    text: SymbolFont.icon("minus.circle.fill")
    font.family: SymbolFont.family
    font.pixelSize: 22
    Material.foreground: Material.color(Material.Red)
    Accessible.name: "Delete"
}
