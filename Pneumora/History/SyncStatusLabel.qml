import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// A symbol and a text beside it, both in one colour, as one spoken element.
RowLayout {
    id: label

    property string symbol
    property string text
    property color color

    Layout.fillWidth: true
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Label {
        Layout.alignment: Qt.AlignTop
        text: SymbolFont.icon(label.symbol)
        font.family: SymbolFont.family
        font.pixelSize: 20
        color: label.color
        Accessible.ignored: true
    }
    Label {
        objectName: "statusText"
        Layout.fillWidth: true
        text: label.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: label.color
        Accessible.ignored: true
    }
}
