import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora

// The rows of the builder's "Length" section: rounds, or the offered lengths and the default one.
ColumnLayout {
    id: editor

    required property BuilderDraft draft

    Layout.fillWidth: true
    spacing: 4

    BuilderLengthEditorModel {
        id: length
        draft: editor.draft
    }

    WrappingRadioButton {
        objectName: "endsAfterRounds"
        Layout.fillWidth: true
        text: "After a number of rounds"
        checked: !length.endsAfterChosenTime
        onToggled: length.endsAfterChosenTime = false
    }
    WrappingRadioButton {
        objectName: "endsAfterChosenTime"
        Layout.fillWidth: true
        text: "After a chosen time"
        checked: length.endsAfterChosenTime
        onToggled: length.endsAfterChosenTime = true
    }
    RowLayout {
        visible: !length.endsAfterChosenTime
        Layout.fillWidth: true
        Label {
            objectName: "roundsLabel"
            Layout.fillWidth: true
            text: length.roundsLabel
            textFormat: Text.PlainText
        }
        SpinBox {
            objectName: "roundsStepper"
            from: 1
            to: 100
            value: length.rounds
            editable: true
            Accessible.name: length.roundsLabel
            onValueModified: length.rounds = value
        }
    }
    RowLayout {
        visible: length.endsAfterChosenTime
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: "Lengths (minutes)"
            wrapMode: Text.Wrap
        }
        TextField {
            objectName: "lengthsField"
            Layout.preferredWidth: 150
            horizontalAlignment: TextInput.AlignRight
            placeholderText: "1, 2, 5, 10"
            text: length.lengthsText
            inputMethodHints: Qt.ImhPreferNumbers
            Accessible.name: "Lengths (minutes)"
            onTextEdited: length.lengthsText = text
        }
    }
    DialPickerRow {
        objectName: "defaultLengthPicker"
        visible: length.endsAfterChosenTime
        label: "Default length"
        boxWidth: 130
        options: length.defaultLengthTitles
        currentIndex: length.defaultLengthIndex
        onActivated: index => length.defaultLengthIndex = index
    }
}
