import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora

// A labelled choice among a few options side by side.
ColumnLayout {
    id: picker

    property string label
    property var options: []
    property int currentIndex: -1
    signal activated(int index)

    Layout.fillWidth: true
    spacing: 4
    Label {
        text: picker.label
        textFormat: Text.PlainText
    }
    TabBar {
        id: bar
        Layout.fillWidth: true
        currentIndex: picker.currentIndex
        Accessible.name: picker.label
        Repeater {
            model: picker.options
            SegmentButton {
                required property string modelData
                required property int index
                objectName: picker.objectName + "_" + index
                text: modelData
                onClicked: {
                    picker.activated(index)
                    // A choice its owner did not take (a refused write) leaves the one it has.
                    bar.currentIndex = Qt.binding(() => picker.currentIndex)
                }
            }
        }
    }
}
