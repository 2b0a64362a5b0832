import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// A comparison table in four columns (label, now, then, change) when they fit the width, else
// stacked: each figure's name on its own line, its values and change below, wrapping as needed.
Item {
    id: root

    required property comparisonTable table
    readonly property bool stacked: grid.implicitWidth + 8 > width

    implicitWidth: grid.implicitWidth + 8
    implicitHeight: stacked ? stackedColumn.implicitHeight : grid.implicitHeight + 8

    GridLayout {
        id: grid
        objectName: "comparisonGrid"
        visible: !root.stacked
        x: 4
        y: 4
        columns: 4
        columnSpacing: 10
        rowSpacing: 6

        Repeater {
            model: root.table.cells
            ComparisonCell {
                required property var modelData
                cell: modelData
            }
        }
    }

    Column {
        id: stackedColumn
        objectName: "comparisonStack"
        visible: root.stacked
        width: root.width
        spacing: 6

        Label {
            width: parent.width
            text: root.table.header.stackedText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: ColorRoles.color("secondary")
        }
        Repeater {
            model: root.table.rows
            Column {
                required property var modelData
                width: stackedColumn.width
                topPadding: 4
                spacing: 2

                Label {
                    width: parent.width
                    text: modelData.label
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 16
                }
                Flow {
                    width: parent.width
                    spacing: 12
                    Label {
                        text: modelData.current
                        textFormat: Text.PlainText
                        font.pixelSize: 16
                        font.bold: true
                        Accessible.name: modelData.spokenCurrent
                    }
                    Label {
                        text: modelData.previous
                        textFormat: Text.PlainText
                        font.pixelSize: 16
                        color: ColorRoles.color("secondary")
                        Accessible.name: modelData.spokenPrevious
                    }
                    ComparisonCell {
                        cell: ({ text: modelData.changeText, spoken: modelData.spokenChange, glyph: modelData.glyph,
                                 color: modelData.color, bold: false, caption: false, hidden: false })
                    }
                }
            }
        }
    }
}
