import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora

// The current instruction, the time left in it and the round, read out as one phase.
ColumnLayout {
    id: block

    required property TrainingPlayerModel player
    property real size: 30

    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: "Phase"
    Accessible.description: block.player.spokenPhase

    Label {
        objectName: "instruction"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: block.player.instruction
        textFormat: Text.PlainText
        font.pixelSize: block.size
        font.bold: true
        // At most two lines, shrinking to 0.6 of its size before it is cut.
        maximumLineCount: 2
        wrapMode: Text.Wrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(block.size * 0.6)
        elide: Text.ElideRight
    }
    Label {
        objectName: "instructionTime"
        Layout.alignment: Qt.AlignHCenter
        visible: block.player.instructionTime !== ""
        text: block.player.instructionTime
        font.pixelSize: Math.round(block.size * 0.8)
        font.weight: Font.Medium
        color: Material.secondaryTextColor
    }
    Label {
        objectName: "roundText"
        Layout.alignment: Qt.AlignHCenter
        visible: block.player.roundText !== ""
        text: block.player.roundText
        font.pixelSize: 20
        color: Material.secondaryTextColor
    }
}
