import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A labelled value on one line of a form; a long value wraps at the trailing edge.
RowLayout {
    id: row

    property string label
    property string value

    Layout.fillWidth: true
    spacing: 12
    Label {
        Layout.alignment: Qt.AlignTop
        text: row.label
        textFormat: Text.PlainText
    }
    Label {
        Layout.fillWidth: true
        // Its width comes from the row alone: a wrapping text that also sized the row would loop.
        Layout.preferredWidth: 0
        text: row.value
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
        color: Material.secondaryTextColor
    }
}
