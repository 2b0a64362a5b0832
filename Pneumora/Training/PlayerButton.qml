import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// A large session button: an optional symbol and a label kept to one line, filled when prominent,
// red when destructive. Drawn here: the raised Material look needs a shader the software renderer
// lacks.
Button {
    id: button

    property string glyph
    property bool prominent: false
    property bool destructive: false

    implicitHeight: 52
    font.pixelSize: 17
    Accessible.name: text

    readonly property color tint: destructive ? Material.color(Material.Red) : Material.accent

    background: Rectangle {
        radius: 12
        color: button.prominent && button.enabled ? Material.accent
                                : Qt.rgba(button.tint.r, button.tint.g, button.tint.b, 0.14)
    }
    contentItem: Item {
        // From the texts' own sizes, never from the width they get.
        implicitWidth: (glyphText.visible ? glyphText.implicitWidth + row.spacing : 0)
                       + (labelText.visible ? labelText.implicitWidth : 0)
        implicitHeight: Math.max(glyphText.implicitHeight, labelText.implicitHeight)
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Label {
                id: glyphText
                visible: button.glyph !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: button.glyph
                font.family: SymbolFont.family
                font.pixelSize: 22
                color: labelText.color
            }
            Label {
                id: labelText
                visible: button.text !== ""
                anchors.verticalCenter: parent.verticalCenter
                // One line, shrinking to three quarters of its size before it is cut.
                width: Math.min(implicitWidth, row.parent.width - (glyphText.visible ? glyphText.width + row.spacing : 0))
                text: button.text
                font: button.font
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(button.font.pixelSize * 0.75)
                elide: Text.ElideRight
                color: !button.enabled ? Material.hintTextColor
                     : button.prominent ? "white"
                     : button.tint
            }
        }
    }
}
