import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// A tab: its symbol above its title.
AppTabButton {
    id: button

    required property string title
    required property string glyph

    contentItem: ColumnLayout {
        spacing: 2
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: button.glyph
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: 24
            color: button.checked ? button.Material.accentColor : button.Material.secondaryTextColor
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: button.title
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: button.checked ? button.Material.accentColor : button.Material.secondaryTextColor
        }
    }
}
