import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// A finished session beside the last comparable one, or the text that there is none yet.
Item {
    id: comparison

    required property SessionComparisonModel model

    implicitWidth: Math.min(560, box.implicitWidth)
    implicitHeight: model.hasPrevious ? box.implicitHeight : (model.emptyText.length > 0 ? empty.implicitHeight : 0)

    Label {
        id: empty
        objectName: "comparisonEmpty"
        visible: !comparison.model.hasPrevious
        width: parent.width
        text: comparison.model.emptyText
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: ColorRoles.color("secondary")
    }

    GroupBox {
        id: box
        objectName: "comparisonBox"
        visible: comparison.model.hasPrevious
        width: Math.min(560, parent.width)
        title: comparison.model.title
        ComparisonGrid {
            width: parent.width
            table: comparison.model.table
        }
    }
}
