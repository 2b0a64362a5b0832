import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A voice pack import under way: what it is and how far it got, a bar, and Cancel.
ColumnLayout {
    id: row

    property string status
    property real progress
    // The Cancel button, for the keys to go to when the import starts from the keyboard.
    readonly property alias cancelButton: cancel
    signal cancelled()

    Layout.fillWidth: true
    spacing: 4
    Label {
        objectName: "importStatus"
        Layout.fillWidth: true
        text: row.status
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        ProgressBar {
            objectName: "importProgress"
            Layout.fillWidth: true
            Accessible.name: row.status
            value: row.progress
        }
        Button {
            id: cancel
            objectName: "cancelImport"
            text: "Cancel"
            flat: true
            onClicked: row.cancelled()
        }
    }
}
