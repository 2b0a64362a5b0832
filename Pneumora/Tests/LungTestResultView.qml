import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// A finished lung test: measured against expected values, the capacity warning, the save, repeat
// and done buttons, and the comparison with the test before.
ColumnLayout {
    id: view

    required property LungTestResultModel result
    signal repeat()
    signal done()

    spacing: 20

    ExpectedValuesGrid {
        Layout.alignment: Qt.AlignHCenter
        model: view.result.grid
        horizontalSpacing: 16
    }

    Label {
        objectName: "capacityWarning"
        visible: !view.result.isPlausible
        Layout.fillWidth: true
        text: view.result.warning
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: ColorRoles.color("orange")
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 10
        PlayerButton {
            objectName: "saveButton"
            Layout.fillWidth: true
            prominent: true
            text: view.result.saveLabel
            enabled: view.result.canSave
            onClicked: view.result.save()
        }
        Label {
            objectName: "saveError"
            visible: text.length > 0
            Layout.fillWidth: true
            text: view.result.saveError
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: ColorRoles.color("red")
        }
        RowLayout {
            Layout.fillWidth: true
            PlayerButton {
                objectName: "repeatButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Repeat test"
                onClicked: view.repeat()
            }
            PlayerButton {
                objectName: "doneButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Done"
                onClicked: view.done()
            }
        }
    }

    TrainingComparison {
        objectName: "lungTestComparison"
        Layout.fillWidth: true
        model: view.result.comparison
    }
}
