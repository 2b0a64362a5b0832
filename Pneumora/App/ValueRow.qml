import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A labelled value on one line of a form.
RowLayout {
    id: row

    property string label
    property string value

    Layout.fillWidth: true
    Label {
        Layout.fillWidth: true
        text: row.label
        textFormat: Text.PlainText
    }
    Label {
        text: row.value
        textFormat: Text.PlainText
        color: Material.secondaryTextColor
    }
}
