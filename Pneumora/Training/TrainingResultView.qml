import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// How a finished session went, its vitals, the comparison with the last comparable session, and
// its save: done, take the save back, or save it again.
ScrollView {
    id: view
    objectName: "resultScroll"

    required property TrainingResultModel result
    signal done()

    contentWidth: availableWidth

    ColumnLayout {
        x: Math.max(16, (view.availableWidth - width) / 2)
        width: Math.min(TypeSize.readableWidth, view.availableWidth - 32)
        spacing: 16

        Item { Layout.preferredHeight: 4 }

        Label {
            objectName: "resultTitle"
            Layout.alignment: Qt.AlignHCenter
            text: view.result.title
            textFormat: Text.PlainText
            font.pixelSize: 40
            font.bold: true
        }
        Label {
            objectName: "resultSubtitle"
            Layout.fillWidth: true
            text: view.result.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 20
        }
        Label {
            objectName: "resultWork"
            visible: text.length > 0
            Layout.fillWidth: true
            text: view.result.workLine
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: ColorRoles.color("secondary")
        }

        GridLayout {
            objectName: "resultFigures"
            Layout.alignment: Qt.AlignHCenter
            // Labels and values wrap rather than widen the column at large text sizes.
            Layout.maximumWidth: parent.width
            columns: 2
            columnSpacing: 24
            rowSpacing: 6
            Repeater {
                model: view.result.figures
                Label {
                    required property var modelData
                    required property int index
                    Layout.row: index
                    Layout.column: 0
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    text: modelData.label
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
            }
            Repeater {
                model: view.result.figures
                Label {
                    required property var modelData
                    required property int index
                    objectName: "figure_" + index
                    Layout.row: index
                    Layout.column: 1
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    text: modelData.value
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.bold: true
                }
            }
        }

        Loader {
            objectName: "heartRateSection"
            active: view.result.hasHeartRate
            visible: active
            Layout.fillWidth: true
            Layout.topMargin: 8
            sourceComponent: ColumnLayout {
                spacing: 8
                VitalsTimeline {
                    Layout.fillWidth: true
                    model: view.result.timeline
                    stripHeight: 80
                }
                OxygenLagToggle {
                    objectName: "oxygenLagToggle"
                    Layout.fillWidth: true
                    toggle: view.result.oxygenLagToggle
                    isOn: view.result.shiftsOxygen
                    onToggled: on => view.result.shiftsOxygen = on
                }
                Label {
                    objectName: "heartRateSummary"
                    Layout.fillWidth: true
                    text: view.result.heartRateSummary
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 15
                }
                HeartRateHoldsView {
                    Layout.fillWidth: true
                    rows: view.result.holdRows
                }
            }
        }

        Loader {
            active: view.result.comparison !== null
            visible: active
            Layout.fillWidth: true
            sourceComponent: TrainingComparison { model: view.result.comparison }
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

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10
            Button {
                objectName: "doneButton"
                Layout.fillWidth: true
                highlighted: true
                // Flat: the raised look needs a shader the software renderer lacks.
                Material.elevation: 0
                text: "Done"
                onClicked: view.done()
            }
            Button {
                objectName: "saveButton"
                Layout.fillWidth: true
                Material.elevation: 0
                text: view.result.isSaved ? "Undo save" : "Save session"
                Accessible.description: view.result.isSaved ? "Removes this session from your history." : ""
                onClicked: view.result.isSaved ? view.result.undoSave() : view.result.save()
            }
        }

        Item { Layout.preferredHeight: 8 }
    }
}
