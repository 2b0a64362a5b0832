import QtQuick
import QtQuick.Controls
import Ventaro.UI

// One block per breath hold: its number and length with the heart-rate headline, then the
// details, then the SpO₂ and perfusion line when there is one.
Item {
    id: root

    required property var rows

    implicitWidth: 320
    implicitHeight: blocks.implicitHeight

    Column {
        id: blocks
        width: root.width
        spacing: 10

        Repeater {
            model: root.rows
            Column {
                required property var modelData
                required property int index
                objectName: "holdBlock_" + index
                width: root.width
                spacing: 2
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.accessibleText

                Item {
                    width: parent.width
                    height: Math.max(title.height, headline.height)
                    Row {
                        spacing: 6
                        Label {
                            id: title
                            text: modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: 16
                            font.bold: true
                        }
                        Label {
                            anchors.baseline: title.baseline
                            text: modelData.duration
                            textFormat: Text.PlainText
                            font.pixelSize: 16
                            color: ColorRoles.color("secondary")
                        }
                    }
                    Label {
                        id: headline
                        anchors.right: parent.right
                        text: modelData.headline
                        textFormat: Text.PlainText
                        font.pixelSize: 16
                    }
                }
                Label {
                    width: parent.width
                    text: modelData.detail
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: ColorRoles.color("secondary")
                }
                Label {
                    width: parent.width
                    visible: text.length > 0
                    text: modelData.oxygenLine
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: ColorRoles.color("secondary")
                }
            }
        }
    }
}
