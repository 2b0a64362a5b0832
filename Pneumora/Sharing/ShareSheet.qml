import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Window
import Pneumora
import Ventaro.UI

// The file the app offers: save it where the user chooses or open it with the default
// application, or why it could not be written. Opens whenever a screen shares something.
ModalDialog {
    id: sheet

    required property FileSharing sharing

    objectName: "shareSheet"
    preferredWidth: 420
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 16
    // The Close button below brings its own margin.
    bottomPadding: 0
    title: sheet.sharing.hasFile ? "Share" : "Export failed"

    Connections {
        target: sheet.sharing
        function onOffered() { sheet.open() }
        function onOpened() { sheet.close() }
    }
    onClosed: sheet.sharing.dismiss()

    ColumnLayout {
        width: sheet.availableWidth
        spacing: 12

        Label {
            objectName: "shareFileName"
            visible: sheet.sharing.hasFile
            Layout.fillWidth: true
            text: sheet.sharing.fileName
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.bold: true
        }
        Button {
            font.capitalization: Font.MixedCase
            objectName: "saveAsButton"
            visible: sheet.sharing.hasFile
            Layout.fillWidth: true
            Material.elevation: 0
            highlighted: true
            text: "Save as…"
            onClicked: {
                saveWindow.show()
                saveDialog.open()
            }
        }
        Button {
            font.capitalization: Font.MixedCase
            objectName: "openWithButton"
            visible: sheet.sharing.hasFile
            Layout.fillWidth: true
            Material.elevation: 0
            enabled: !sheet.sharing.isOpening
            text: "Open with the default application"
            contentItem: ButtonText { button: parent }
            onClicked: sheet.sharing.openWithDefaultApplication()
        }
        Label {
            objectName: "shareError"
            visible: text.length > 0
            Layout.fillWidth: true
            text: sheet.sharing.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: ColorRoles.color("red")
        }
    }

    footer: DialogButtonBox {
        Button {
            font.capitalization: Font.MixedCase
            objectName: "closeShareButton"
            text: "Close"
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    // The file dialog lays its list and buttons out for a desktop; in a phone-wide window its dates
    // run over the names and its filter is cut. It gets a window of its own with room for them.
    Window {
        id: saveWindow
        objectName: "saveAsWindow"
        title: "Save as"
        width: 640
        height: 480
        minimumWidth: 520
        minimumHeight: 400
        transientParent: sheet.parent ? sheet.parent.Window.window : null
        modality: Qt.WindowModal
        color: sheet.Material.dialogColor
        onClosing: saveDialog.close()

        AppFileDialog {
            id: saveDialog
            objectName: "saveAsDialog"
            fileMode: FileDialog.SaveFile
            title: "Save as"
            acceptLabel: "Save"
            nameFilters: sheet.sharing.nameFilters
            currentFolder: sheet.sharing.proposedFolder
            selectedFile: sheet.sharing.proposedUrl
            onAccepted: {
                saveWindow.close()
                if (sheet.sharing.saveAs(selectedFile)) sheet.close()
            }
            onRejected: saveWindow.close()
        }
    }
}
