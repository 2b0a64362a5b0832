import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The background of every popup, dialog and menu of the app: drawn in full, because the style's
// shadow needs a shader the software renderer lacks, and without it the style draws nothing.
Rectangle {
    implicitWidth: 200
    implicitHeight: 48
    radius: 8
    color: Material.dialogColor
    border.width: 1
    border.color: Material.dividerColor
}
