import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A switch with its label on the leading side, the label wrapping on narrow screens.
RowLayout {
    id: row

    property string text
    property alias checked: toggle.checked
    signal toggled(bool checked)

    Layout.fillWidth: true
    Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        text: row.text
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    Switch {
        id: toggle
        objectName: row.objectName + "Toggle"
        Accessible.name: row.text
        onToggled: row.toggled(checked)
        // Drawn here: the raised handle needs a shader the software renderer lacks.
        indicator: Rectangle {
            implicitWidth: 44
            implicitHeight: 24
            x: toggle.width - width - toggle.rightPadding
            y: (toggle.height - height) / 2
            radius: height / 2
            color: toggle.checked ? Material.accent : Material.color(Material.Grey, Material.Shade400)
            border.width: toggle.visualFocus ? 2 : 0
            border.color: Material.foreground
            Rectangle {
                x: toggle.checked ? parent.width - width - 3 : 3
                y: 3
                width: parent.height - 6
                height: width
                radius: width / 2
                color: "white"
                Behavior on x { NumberAnimation { duration: 120 } }
            }
        }
    }
}
