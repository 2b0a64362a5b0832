import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
                sheet.sharing.holdOffer()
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

    DesktopFileDialog {
        id: saveDialog
        objectName: "saveAsDialog"
        kind: DesktopFileDialog.SaveFile
        title: "Save as"
        transientParent: sheet.parent ? sheet.parent.Window.window : null
        nameFilters: sheet.sharing.nameFilters
        folder: sheet.sharing.proposedFolder
        fileName: sheet.sharing.fileName
        // What is written is the file the dialog was opened for, which stays on offer meanwhile.
        property bool saved: false
        onAccepted: saved = sheet.sharing.saveAs(selectedFile)
        // A file offered meanwhile shows now; else a saved file needs the sheet no more.
        onClosed: {
            if (!sheet.sharing.releaseOffer() && saved) sheet.close()
            saved = false
        }
    }
}
