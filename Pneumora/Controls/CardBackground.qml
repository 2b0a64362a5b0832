import QtQuick
import QtQuick.Controls.Material

// The rounded card that a form section's rows stand on.
Rectangle {
    radius: 10
    color: Material.theme === Material.Dark ? "#1f1f1f" : "#ffffff"
}
