import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// A labelled value of a form: on one line, a long value wrapping at the trailing edge; stacked at
// large text sizes.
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
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: row.stacked
        text: row.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    Label {
        Layout.fillWidth: true
        // Its width comes from the row alone: a wrapping text that also sized the row would loop.
        Layout.preferredWidth: 0
        text: row.value
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: row.stacked ? Text.AlignLeft : Text.AlignRight
        color: Material.secondaryTextColor
    }
}
