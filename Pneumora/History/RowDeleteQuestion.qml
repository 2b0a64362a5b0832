import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// The question before the Delete key deletes a session or a lung test of the History list, as a
// key is pressed by mistake more easily than a menu entry is chosen. It names the record, and its
// answer is about that record, known by its key, whatever rows arrive while it is open. It opens
// with the keys on "Cancel".
ModalDialog {
    id: question

    // "session" or "lungTest", and the record's key in its own list.
    property string kind
    property double key: -1
    signal confirmed(string kind, double key)

    function ask(kind, key, title) {
        question.kind = kind
        question.key = key
        question.title = title
        open()
    }

    objectName: "rowDeleteQuestion"
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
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
                question.confirmed(question.kind, question.key)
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
