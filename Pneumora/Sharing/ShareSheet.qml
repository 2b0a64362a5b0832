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
            onClicked: saveWindow.open()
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

    FileDialogWindow {
        id: saveWindow
        objectName: "saveAsWindow"
        title: "Save as"
        transientParent: sheet.parent ? sheet.parent.Window.window : null
        dialog: saveDialog

        function save(path) {
            saveWindow.close()
            if (sheet.sharing.saveAs(path)) sheet.close()
        }

        FileDialog {
            id: saveDialog
            objectName: "saveAsDialog"
            fileMode: FileDialog.SaveFile
            title: "Save as"
            acceptLabel: "Save"
            nameFilters: sheet.sharing.nameFilters
            currentFolder: sheet.sharing.proposedFolder
            selectedFile: sheet.sharing.proposedUrl
            onAccepted: {
                const path = sheet.sharing.savePath(selectedFile, currentFolder)
                if (path === "") {
                    saveWindow.close()
                    return
                }
                replaceQuestion.path = path
                replaceQuestion.title = sheet.sharing.replaceQuestion(path)
                if (replaceQuestion.title === "") saveWindow.save(path)
                else replaceQuestion.open()
            }
        }

        // Nothing is written until the user agrees; Cancel goes back to the dialog as it was.
        ModalDialog {
            id: replaceQuestion
            objectName: "replaceQuestion"
            property string path
            preferredWidth: 440
            footer: DialogButtonBox {
                Button {
                    objectName: "cancelReplaceButton"
                    text: "Cancel"
                    flat: true
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                }
                Button {
                    objectName: "replaceButton"
                    text: "Replace"
                    flat: true
                    Material.foreground: Material.color(Material.Red)
                    DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                }
            }
            onAccepted: saveWindow.save(path)
            onRejected: saveDialog.open()
        }
    }
}
