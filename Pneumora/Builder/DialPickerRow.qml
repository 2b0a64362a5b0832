import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// A labelled picker of one dial's positions.
RowLayout {
    id: row

    property string label
    property var options: []
    property int currentIndex: -1
    property int boxWidth: 88
    signal activated(int index)

    Layout.fillWidth: true
    Label {
        Layout.fillWidth: true
        text: row.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    AppComboBox {
        objectName: row.objectName + "Box"
        Layout.preferredWidth: row.boxWidth
        model: row.options
        currentIndex: row.currentIndex
        Accessible.name: row.label
        onActivated: index => row.activated(index)
    }
}
