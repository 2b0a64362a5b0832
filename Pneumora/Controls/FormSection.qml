import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A group of a form: an optional heading above a card that stacks its children, and an optional
// footer below it.
ColumnLayout {
    id: section

    property string heading
    property string footer
    default property alias content: body.data

    Layout.fillWidth: true
    spacing: 6

    Label {
        visible: section.heading !== ""
        Layout.fillWidth: true
        leftPadding: 16
        rightPadding: 16
        text: section.heading
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Material.secondaryTextColor
    }
    Pane {
        Layout.fillWidth: true
        padding: 16
        Material.elevation: 0
        background: CardBackground {}
        ColumnLayout {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 12
        }
    }
    Label {
        visible: section.footer !== ""
        Layout.fillWidth: true
        leftPadding: 16
        rightPadding: 16
        text: section.footer
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Material.secondaryTextColor
    }
}
