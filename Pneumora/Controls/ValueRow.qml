import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// A labelled value of a form: on one line, a long value wrapping at the trailing edge; stacked at
// large text sizes.
Column {
    id: row

    property string label
    property string value
    readonly property bool stacked: TypeSize.isAccessibilitySize

    Layout.fillWidth: true
    spacing: 2

    RowLayout {
        visible: !row.stacked
        width: row.width
        spacing: 12
        Label {
            Layout.alignment: Qt.AlignTop
            text: row.label
            textFormat: Text.PlainText
        }
        Label {
            objectName: "value"
            Layout.fillWidth: true
            // Its width comes from the row alone: a wrapping text that also sized the row would loop.
            Layout.preferredWidth: 0
            text: row.value
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
            color: Material.secondaryTextColor
        }
    }
    // Stacked, each text takes the full width and its own height.
    Label {
        visible: row.stacked
        width: row.width
        text: row.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    Label {
        visible: row.stacked
        width: row.width
        text: row.value
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Material.secondaryTextColor
    }
}
