import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// The pairing code, between "Code" and the reminder to compare it, on one baseline and read out
// as one element.
RowLayout {
    id: line

    required property string code

    Layout.fillWidth: true
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: "Code " + line.code + ". Make sure that both devices show this code."

    Label {
        Layout.alignment: Qt.AlignBaseline
        text: "Code"
        textFormat: Text.PlainText
        color: Material.secondaryTextColor
        Accessible.ignored: true
    }
    Label {
        objectName: "codeText"
        font.family: DigitFont.family
        Layout.alignment: Qt.AlignBaseline
        text: line.code
        textFormat: Text.PlainText
        font.pixelSize: 22
        font.bold: true
        Accessible.ignored: true
    }
    Label {
        Layout.alignment: Qt.AlignBaseline
        Layout.fillWidth: true
        text: "Make sure that both devices show this code."
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Material.secondaryTextColor
        Accessible.ignored: true
    }
}
