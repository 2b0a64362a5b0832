import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// The oximeter panel at phone width over a scripted oximeter.
ApplicationWindow {
    id: gallery

    required property QtObject oximeter

    width: 390
    height: 640
    visible: true
    Material.accent: Material.Teal

    OximeterPanel {
        objectName: "panel"
        x: 16
        y: 16
        width: parent.width - 32
        oximeter: gallery.oximeter
    }
}
