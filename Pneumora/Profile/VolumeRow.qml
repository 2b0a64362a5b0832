import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A labelled volume slider from 0 to 1, without steps.
RowLayout {
    id: row

    property string text
    property real value
    signal moved(real value)

    Layout.fillWidth: true
    spacing: 12
    Label { text: row.text; textFormat: Text.PlainText }
    Slider {
        objectName: row.objectName + "Slider"
        Layout.fillWidth: true
        Accessible.name: row.text
        from: 0
        to: 1
        value: row.value
        onMoved: {
            row.moved(value)
            // A value the profile refused leaves the stored one, which shows again.
            value = Qt.binding(() => row.value)
        }
    }
}
