import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// One probed characteristic: its title, its bytes in hex (selectable), the trial readings of its
// first four bytes and its number of updates, each line only when it has something to say.
ColumnLayout {
    id: row

    required property var probe

    Layout.fillWidth: true
    spacing: 2
    Label {
        text: row.probe.title
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: Material.secondaryTextColor
    }
    TextEdit {
        Layout.fillWidth: true
        text: row.probe.bytes
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        font.family: "monospace"
        font.pixelSize: 14
        color: Material.foreground
    }
    Label {
        visible: text !== ""
        Layout.fillWidth: true
        text: row.probe.firstFour
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Material.secondaryTextColor
    }
    Label {
        visible: text !== ""
        text: row.probe.count
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Material.secondaryTextColor
    }
}
