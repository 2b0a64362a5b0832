import QtQuick
import QtQuick.Controls
import Ventaro.UI

// The two dial boxes: the breath-in letter and the breath-out digit to set on the trainer.
Row {
    id: root

    required property var boxes

    spacing: 24

    Repeater {
        model: root.boxes
        Column {
            required property var modelData
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.accessibleText

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: modelData.title
                textFormat: Text.PlainText
                color: ColorRoles.color("secondary")
                font.pixelSize: 12
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 72
                radius: 12
                color: ColorRoles.color("quaternary")
                Label {
                    anchors.centerIn: parent
                    text: modelData.value
                    textFormat: Text.PlainText
                    font.pixelSize: 40
                    font.bold: true
                }
            }
        }
    }
}
