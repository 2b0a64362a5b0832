import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// One day of a program's week: its label, "Rest" or its planned sessions, each a button that
// starts it; today's card is tinted and marks what was trained today.
Rectangle {
    id: card

    required property int index
    required property string label
    required property bool isToday
    required property bool rest
    required property var entries

    signal start(int entry)

    objectName: "day_" + index
    width: 140
    height: Math.max(120, content.implicitHeight + 20)
    radius: 10
    color: isToday ? ColorRoles.color("accent", 0.15) : ColorRoles.color("quaternary", 0.5)

    ColumnLayout {
        id: content
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 4

        Label {
            objectName: "dayLabel"
            text: card.label
            textFormat: Text.PlainText
            font.pixelSize: Math.round(12 * TypeSize.scale)
            font.bold: true
            color: card.isToday ? Material.accent : Material.secondaryTextColor
        }
        Label {
            objectName: "rest"
            visible: card.rest
            text: "Rest"
            font.pixelSize: Math.round(12 * TypeSize.scale)
            color: Material.secondaryTextColor
        }
        Repeater {
            model: card.entries
            AbstractButton {
                id: plan
                required property var modelData
                required property int index
                objectName: "plan_" + index
                Layout.fillWidth: true
                Layout.minimumHeight: 44
                Accessible.name: modelData.name
                contentItem: ColumnLayout {
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Label {
                            objectName: "doneMark"
                            visible: plan.modelData.done
                            Layout.alignment: Qt.AlignTop
                            text: SymbolFont.icon("checkmark.circle.fill")
                            textFormat: Text.PlainText
                            font.family: SymbolFont.family
                            font.pixelSize: Math.round(14 * TypeSize.scale)
                            color: ColorRoles.color("green")
                        }
                        Label {
                            Layout.fillWidth: true
                            // Two lines of it; the training it starts shows it whole. A word
                            // wider than the card breaks rather than losing its end.
                            readonly property bool excerpt: true
                            text: plan.modelData.name
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: Math.round(12 * TypeSize.scale)
                            font.weight: Font.Medium
                        }
                    }
                    Label {
                        visible: text.length > 0
                        Layout.fillWidth: true
                        text: plan.modelData.detail
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: Math.round(11 * TypeSize.scale)
                        color: Material.secondaryTextColor
                    }
                }
                onClicked: card.start(index)
            }
        }
    }
}
