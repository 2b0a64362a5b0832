import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// The heading of a part of the History list, with the last delete's failure above the training
// sessions.
ColumnLayout {
    id: heading

    required property string text
    property string deleteError

    spacing: 6

    Item { Layout.preferredHeight: 6 }
    Label {
        objectName: "historyDeleteError"
        visible: text.length > 0
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: heading.deleteError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: ColorRoles.color("red")
    }
    Label {
        Layout.leftMargin: 32
        text: heading.text
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Material.secondaryTextColor
    }
}
