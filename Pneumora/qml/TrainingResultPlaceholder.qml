import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora

// Stands in for the training result view until it is built: the result's figures, its automatic
// save, and "Done". A session without a result shows nothing.
Flickable {
    id: view

    required property HistoryStore history
    required property QtObject controller
    signal done()

    contentHeight: column.implicitHeight + 32
    clip: true

    TrainingResultModel {
        id: result
        history: view.history
        controller: view.controller
    }

    ColumnLayout {
        id: column
        visible: result.hasResult
        x: 16
        y: 16
        width: view.width - 32
        spacing: 8
        Label {
            objectName: "resultTitle"
            text: result.title
            textFormat: Text.PlainText
            font.pixelSize: 22
            font.bold: true
        }
        Label {
            text: result.subtitle
            textFormat: Text.PlainText
            color: Material.secondaryTextColor
        }
        Repeater {
            model: result.figures
            ValueRow {
                required property var modelData
                label: modelData.label
                value: modelData.value
            }
        }
        Label {
            visible: result.saveError !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: result.saveError
            textFormat: Text.PlainText
            color: Material.color(Material.Red)
        }
        Button {
            objectName: "resultDone"
            Layout.fillWidth: true
            text: "Done"
            onClicked: view.done()
        }
    }
}
