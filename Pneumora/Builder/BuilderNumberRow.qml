import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A labelled number field. What was typed is handed on when editing ends; the field then shows
// the stored value again, so a text that is not a number falls back to it.
RowLayout {
    id: row

    property string label
    property string value
    signal edited(string text)

    Layout.fillWidth: true
    Label {
        Layout.fillWidth: true
        text: row.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    TextField {
        id: field
        objectName: "numberField"
        Layout.preferredWidth: 120
        Layout.maximumWidth: 120
        horizontalAlignment: TextInput.AlignRight
        placeholderText: row.label
        text: row.value
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        Accessible.name: row.label
        onEditingFinished: {
            row.edited(text)
            text = Qt.binding(() => row.value)
        }
    }
}
