import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// One breath of a saved session: its number, then direction, timing and volume, then peaks and work.
RowLayout {
    id: row

    required property var breath

    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: row.breath.direction + " " + row.breath.line + ". " + row.breath.detail

    Label {
        objectName: "breathNumber"
        Layout.alignment: Qt.AlignTop
        Layout.minimumWidth: 28
        horizontalAlignment: Text.AlignRight
        text: row.breath.number
        textFormat: Text.PlainText
        font.family: DigitFont.family
        font.bold: true
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Label {
                Layout.alignment: Qt.AlignTop
                text: row.breath.direction
                textFormat: Text.PlainText
                font.family: DigitFont.family
                font.bold: true
            }
            Label {
                objectName: "breathLine"
                Layout.fillWidth: true
                text: row.breath.line
                textFormat: Text.PlainText
                font.family: DigitFont.family
                wrapMode: Text.Wrap
            }
        }
        Label {
            objectName: "breathDetail"
            Layout.fillWidth: true
            text: row.breath.detail
            textFormat: Text.PlainText
            font.family: DigitFont.family
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Material.secondaryTextColor
        }
    }
}
