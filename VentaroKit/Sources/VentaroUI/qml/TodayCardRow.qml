import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// One planned session: its icon, name and details on one line when they fit, else the details
// under the name, each wrapping as it needs, and its Start or Again button.
Item {
    id: item

    // A row of the Today card's model.
    required property var row
    signal start()

    readonly property bool wide: wideLine.implicitWidth <= width - icon.width - button.width - 16

    implicitHeight: Math.max(44, wide ? wideLine.implicitHeight : compactLine.implicitHeight)

    Label {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        text: SymbolFont.icon(item.row.symbol)
        textFormat: Text.PlainText
        font.family: SymbolFont.family
        font.pixelSize: 20
        color: item.row.done ? "#34c759" : Material.accent
    }

    RowLayout {
        id: wideLine
        visible: item.wide
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: button.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Label {
            text: item.row.name
            textFormat: Text.PlainText
            font.weight: Font.Medium
        }
        Label {
            text: item.row.detail
            textFormat: Text.PlainText
            color: Material.secondaryTextColor
        }
        Item { Layout.fillWidth: true }
        Label {
            text: item.row.categoryName
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Material.secondaryTextColor
        }
    }

    ColumnLayout {
        id: compactLine
        visible: !item.wide
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: button.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: item.row.name
            textFormat: Text.PlainText
            font.weight: Font.Medium
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: text.length > 0
            text: item.row.caption
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Material.secondaryTextColor
            wrapMode: Text.Wrap
        }
    }

    Button {
        id: button
        objectName: "todayRowButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
        // Flat: the raised look needs a shader the software renderer lacks.
        Material.elevation: 0
        text: item.row.button
        onClicked: item.start()
    }
}
