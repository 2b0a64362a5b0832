import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// An action under a row's swipe: a symbol over its words in white on the action's own colour,
// which it draws itself (a raised button's colour would go through an effect that the software
// renderer drops, leaving white on white). Tab reaches it while the swipe shows it.
AbstractButton {
    id: button

    property string symbol
    property color tint

    focusPolicy: Qt.StrongFocus
    padding: 12
    implicitWidth: Math.max(72, implicitContentWidth + leftPadding + rightPadding)
    background: Rectangle {
        color: button.tint
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: button.down ? 0.2 : 0
        }
    }
    contentItem: Column {
        spacing: 2
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: SymbolFont.icon(button.symbol)
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: 20
            color: "white"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.text
            textFormat: Text.PlainText
            color: "white"
        }
    }
}
