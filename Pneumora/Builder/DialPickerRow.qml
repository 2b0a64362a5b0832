import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// A labelled picker of one dial's positions. The picker is as wide as its longest option; where it
// and its label do not fit on one line (a large text), it goes under the label.
GridLayout {
    id: row

    property string label
    property var options: []
    property int currentIndex: -1
    property int boxWidth: 88
    signal activated(int index)

    Layout.fillWidth: true
    columns: title.implicitWidth + columnSpacing + box.implicitWidth <= width ? 2 : 1
    Label {
        id: title
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        text: row.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    AppComboBox {
        id: box
        objectName: row.objectName + "Box"
        implicitWidth: Math.max(row.boxWidth, widestOptionWidth)
        model: row.options
        currentIndex: row.currentIndex
        Accessible.name: row.label
        onActivated: index => row.activated(index)
    }
}
