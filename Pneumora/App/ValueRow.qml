import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// A labelled value of a form: side by side, the value at most 60 % of the row; stacked at large
// text sizes. Both wrap rather than run past the row.
GridLayout {
    id: row

    property string label
    property string value
    readonly property bool stacked: TypeSize.isAccessibilitySize

    Layout.fillWidth: true
    columns: stacked ? 1 : 2
    columnSpacing: 12
    rowSpacing: 2
    Label {
        Layout.fillWidth: true
        text: row.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    Label {
        Layout.fillWidth: row.stacked
        Layout.maximumWidth: row.stacked ? Number.POSITIVE_INFINITY : row.width * 0.6
        text: row.value
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: row.stacked ? Text.AlignLeft : Text.AlignRight
        color: Material.secondaryTextColor
    }
}
