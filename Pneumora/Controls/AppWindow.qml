import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// The app's window, carrying the app's colours and font itself: a window inherits neither style
// settings nor font from another.
ApplicationWindow {
    Material.theme: Material.System
    Material.primary: Material.Teal
    Material.accent: Material.Teal
    // Every control inherits this: button texts as the screens write them (the style would
    // upper-case them), at the user's font size.
    font.capitalization: Font.MixedCase
    font.pixelSize: TypeSize.pixelSize
}
