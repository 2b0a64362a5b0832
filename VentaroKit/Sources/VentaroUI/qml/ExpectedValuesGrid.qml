import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// A lung test's three values beside those expected for the user: a table with a header row, or,
// at large text sizes, one stacked block per value.
GridLayout {
    id: grid

    required property ExpectedValuesGridModel model
    property real horizontalSpacing: 16
    readonly property bool stacked: TypeSize.isAccessibilitySize

    columns: stacked ? 1 : 3
    columnSpacing: horizontalSpacing
    rowSpacing: 8

    Repeater {
        model: grid.stacked ? grid.model.rows : []
        ColumnLayout {
            required property var modelData
            required property int index
            objectName: "stackedRow_" + index
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: modelData.label
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            // One line when both fit, else one under the other.
            Flow {
                Layout.fillWidth: true
                spacing: 12
                Label {
                    objectName: "measured_" + index
                    text: modelData.measured
                    textFormat: Text.PlainText
                    font.bold: true
                    Accessible.name: modelData.measuredSpoken
                }
                Label {
                    objectName: "expected_" + index
                    text: modelData.expectedLine
                    textFormat: Text.PlainText
                    color: Material.secondaryTextColor
                    Accessible.name: modelData.expectedSpoken
                }
            }
        }
    }

    Item { visible: !grid.stacked; Accessible.ignored: true }
    Label {
        visible: !grid.stacked
        text: "You"
        font.pixelSize: 12
        color: Material.secondaryTextColor
    }
    Label {
        visible: !grid.stacked
        text: "Expected"
        font.pixelSize: 12
        color: Material.secondaryTextColor
    }

    Repeater {
        model: grid.stacked ? [] : grid.model.rows
        Label {
            required property var modelData
            required property int index
            Layout.row: 1 + index
            Layout.column: 0
            // The labels give way to the numbers on a narrow window.
            Layout.fillWidth: true
            text: modelData.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
    Repeater {
        model: grid.stacked ? [] : grid.model.rows
        Label {
            required property var modelData
            required property int index
            objectName: "measured_" + index
            Layout.row: 1 + index
            Layout.column: 1
            text: modelData.measured
            textFormat: Text.PlainText
            font.bold: true
            Accessible.name: modelData.measuredSpoken
        }
    }
    Repeater {
        model: grid.stacked ? [] : grid.model.rows
        Label {
            required property var modelData
            required property int index
            objectName: "expected_" + index
            Layout.row: 1 + index
            Layout.column: 2
            text: modelData.expected
            textFormat: Text.PlainText
            color: Material.secondaryTextColor
            Accessible.name: modelData.expectedSpoken
        }
    }
}
