import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// A device found nearby: its name and "Sync"; the whole row starts the sync.
ItemDelegate {
    id: row
    // A list row of the style takes no keyboard focus; here Tab stops at it.
    focusPolicy: Qt.StrongFocus

    required property string name

    padding: 0
    topPadding: 6
    bottomPadding: 6
    Accessible.name: row.name + ", Sync"

    contentItem: RowLayout {
        spacing: 8
        Label {
            text: SymbolFont.icon("laptopcomputer.and.iphone")
            font.family: SymbolFont.family
            font.pixelSize: 20
        }
        Label {
            objectName: "peerName"
            Layout.fillWidth: true
            text: row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        Label {
            text: "Sync"
            textFormat: Text.PlainText
            color: Material.accentColor
        }
    }
}
