import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A labelled value of the device screen whose value the user can select and copy.
RowLayout {
    id: row

    required property string title
    required property string value

    Layout.fillWidth: true
    spacing: 12
    // Title and value on one baseline, also when a long value wraps.
    Label {
        objectName: "title_" + row.title
        Layout.alignment: Qt.AlignBaseline
        text: row.title
        textFormat: Text.PlainText
    }
    TextEdit {
        objectName: "value_" + row.title
        Layout.alignment: Qt.AlignBaseline
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        text: row.value
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        color: Material.secondaryTextColor
        font.pixelSize: 15
    }
}
