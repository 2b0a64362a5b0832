import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// The question before the Delete key deletes a session or a lung test of the History list, as a
// key is pressed by mistake more easily than a menu entry is chosen. It opens with the keys on
// "Cancel".
ModalDialog {
    id: question

    // "session" or "lungTest", and the row in its own list.
    property string kind
    property int row: -1
    signal confirmed(string kind, int row)

    function ask(kind, row) {
        question.kind = kind
        question.row = row
        open()
    }

    objectName: "rowDeleteQuestion"
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: kind === "lungTest" ? "Delete this lung test?" : "Delete this session?"
    contentItem: Label {
        objectName: "rowDeleteQuestionText"
        wrapMode: Text.Wrap
        text: (question.kind === "lungTest" ? "The lung test" : "The session")
              + " is removed from your history. This cannot be undone."
        color: Material.secondaryTextColor
    }
    footer: DialogButtonBox {
        Button {
            font.capitalization: Font.MixedCase
            objectName: "confirmRowDeleteButton"
            text: "Delete"
            flat: true
            Material.foreground: Material.color(Material.Red)
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            onClicked: {
                question.close()
                question.confirmed(question.kind, question.row)
            }
        }
        Button {
            font.capitalization: Font.MixedCase
            objectName: "cancelRowDeleteButton"
            text: "Cancel"
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
