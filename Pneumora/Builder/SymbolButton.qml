import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A flat button of a form: a symbol and a text in the accent colour.
ItemDelegate {
    id: button
    // A list row of the style takes no keyboard focus; here Tab stops at it.
    focusPolicy: Qt.StrongFocus

    property string symbol

    Layout.fillWidth: true
    leftPadding: 0
    contentItem: SymbolLabel {
        symbol: button.symbol
        text: button.text
        color: button.enabled ? Material.accent : Material.hintTextColor
    }
}
