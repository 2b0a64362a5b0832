import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The breaths so far: number, SMIP, peak and time, with a header row once there is a breath.
GridLayout {
    id: table

    required property var rows

    columns: 4
    columnSpacing: 18
    rowSpacing: 4

    Repeater {
        model: table.rows.length > 0 ? ["Breath", "SMIP (cmH₂O·s)", "Peak (cmH₂O)", "Time (s)"] : []
        Label {
            required property string modelData
            required property int index
            Layout.row: 0
            Layout.column: index
            Layout.alignment: index === 0 ? Qt.AlignLeft : Qt.AlignRight
            text: modelData
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: ColorRoles.color("secondary")
            Accessible.ignored: true
        }
    }
    Repeater {
        model: table.rows
        Label {
            required property var modelData
            required property int index
            objectName: "breathCell_" + index + "_number"
            font.family: DigitFont.family
            Layout.row: 1 + index
            Layout.column: 0
            Layout.alignment: Qt.AlignRight
            text: modelData.number
            textFormat: Text.PlainText
            Accessible.name: modelData.numberSpoken
        }
    }
    Repeater {
        model: table.rows
        Label {
            required property var modelData
            required property int index
            objectName: "breathCell_" + index + "_smip"
            font.family: DigitFont.family
            Layout.row: 1 + index
            Layout.column: 1
            Layout.alignment: Qt.AlignRight
            text: modelData.smip
            textFormat: Text.PlainText
            Accessible.name: modelData.smipSpoken
        }
    }
    Repeater {
        model: table.rows
        Label {
            required property var modelData
            required property int index
            objectName: "breathCell_" + index + "_peak"
            font.family: DigitFont.family
            Layout.row: 1 + index
            Layout.column: 2
            Layout.alignment: Qt.AlignRight
            text: modelData.peak
            textFormat: Text.PlainText
            Accessible.name: modelData.peakSpoken
        }
    }
    Repeater {
        model: table.rows
        Label {
            required property var modelData
            required property int index
            objectName: "breathCell_" + index + "_time"
            font.family: DigitFont.family
            Layout.row: 1 + index
            Layout.column: 3
            Layout.alignment: Qt.AlignRight
            text: modelData.time
            textFormat: Text.PlainText
            Accessible.name: modelData.timeSpoken
        }
    }
}
