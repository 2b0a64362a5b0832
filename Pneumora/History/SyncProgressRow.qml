import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A spinning indicator with what is being waited for, 12 points to its right.
RowLayout {
    id: row

    property string text

    Layout.fillWidth: true
    spacing: 12
    BusyIndicator {
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        running: row.visible
    }
    Label {
        Layout.fillWidth: true
        text: row.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
}
