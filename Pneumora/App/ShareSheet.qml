import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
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
    title: sheet.sharing.hasFile ? "Share" : "Export failed"

    Connections {
        target: sheet.sharing
        function onOffered() { sheet.open() }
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
            onClicked: saveDialog.open()
        }
        Button {
            font.capitalization: Font.MixedCase
            objectName: "openWithButton"
            visible: sheet.sharing.hasFile
            Layout.fillWidth: true
            Material.elevation: 0
            text: "Open with the default application"
            onClicked: if (sheet.sharing.openWithDefaultApplication()) sheet.close()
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

    AppFileDialog {
        id: saveDialog
        objectName: "saveAsDialog"
        fileMode: FileDialog.SaveFile
        title: "Save as"
        nameFilters: sheet.sharing.nameFilters
        currentFolder: sheet.sharing.proposedFolder
        selectedFile: sheet.sharing.proposedUrl
        onAccepted: if (sheet.sharing.saveAs(selectedFile)) sheet.close()
    }
}
