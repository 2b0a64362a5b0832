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
        Layout.alignment: Qt.AlignTop
        text: row.label
        textFormat: Text.PlainText
    }
    Label {
        objectName: "value"
        // The rest of the line, right-aligned: a long value wraps instead of leaving a narrow window.
        Layout.fillWidth: true
        text: row.value
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
        color: Material.secondaryTextColor
    }
}
