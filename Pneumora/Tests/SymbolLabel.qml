import QtQuick
import QtQuick.Controls
import Ventaro.UI

// A button's content: a symbol before its text, centred.
Item {
    id: label

    required property string symbol
    required property string text
    property color color: palette.buttonText

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: SymbolFont.icon(label.symbol)
            font.family: SymbolFont.family
            font.pixelSize: 20
            color: label.color
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: label.text
            font.weight: Font.DemiBold
            color: label.color
        }
    }
}
