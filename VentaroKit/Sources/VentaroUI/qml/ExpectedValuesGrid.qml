import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// A lung test's three values beside those expected for the user.
GridLayout {
    id: grid

    required property ExpectedValuesGridModel model
    property real horizontalSpacing: 16

    columns: 3
    columnSpacing: horizontalSpacing
    rowSpacing: 8

    Item { Accessible.ignored: true }
    Label {
        text: "You"
        font.pixelSize: 12
        color: Material.secondaryTextColor
    }
    Label {
        text: "Expected"
        font.pixelSize: 12
        color: Material.secondaryTextColor
    }

    Repeater {
        model: grid.model.rows
        Label {
            required property var modelData
            required property int index
            Layout.row: 1 + index
            Layout.column: 0
            text: modelData.label
            textFormat: Text.PlainText
        }
    }
    Repeater {
        model: grid.model.rows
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
        model: grid.model.rows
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
