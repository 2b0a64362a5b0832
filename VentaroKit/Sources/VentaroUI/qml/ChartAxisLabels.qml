import QtQuick
import Ventaro.UI

// Texts along one edge of a plot at their values: under it across the width, or beside it down
// the height. Each label is a map with "value" and "text"; a label never leaves the item.
Item {
    id: axis

    required property var labels
    required property chartDomain domain
    property bool vertical: false
    property color color: "gray"
    property int pixelSize: 11

    implicitWidth: vertical ? column.width : 0
    implicitHeight: vertical ? 0 : pixelSize + 4

    // the widest label, so a vertical axis takes the room its texts need
    Column {
        id: column
        visible: false
        Repeater {
            model: axis.vertical ? axis.labels : []
            Text {
                required property var modelData
                text: modelData.text
                font.pixelSize: axis.pixelSize
            }
        }
    }

    Repeater {
        model: axis.labels
        Text {
            required property var modelData
            readonly property real position: axis.vertical ? ChartGeometry.y(modelData.value, axis.domain, axis.height)
                                                           : ChartGeometry.x(modelData.value, axis.domain, axis.width)
            text: modelData.text
            textFormat: Text.PlainText
            color: axis.color
            font.pixelSize: axis.pixelSize
            visible: isFinite(position)
            x: axis.vertical ? axis.width - width : Math.max(0, Math.min(axis.width - width, position - width / 2))
            y: axis.vertical ? Math.max(0, Math.min(axis.height - height, position - height / 2)) : 0
        }
    }
}
