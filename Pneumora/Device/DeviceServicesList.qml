import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// Every characteristic the trainer offers, with its service and properties; writable ones in
// orange. "Copy" puts the list on the clipboard as text.
Page {
    id: screen

    required property DeviceScreenModel device

    ListView {
        objectName: "servicesList"
        anchors.fill: parent
        clip: true
        model: screen.device.serviceRows
        header: RowLayout {
            width: ListView.view.width
            Item { Layout.fillWidth: true }
            Button {
                objectName: "copyServicesButton"
                text: "Copy"
                flat: true
                font.capitalization: Font.MixedCase
                onClicked: screen.device.copyServices()
            }
        }
        delegate: ColumnLayout {
            required property var modelData
            width: ListView.view.width
            spacing: 2
            Item { Layout.preferredHeight: 6 }
            Label {
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.fillWidth: true
                text: modelData.characteristic
                textFormat: Text.PlainText
                font.family: "monospace"
                elide: Text.ElideRight
            }
            Label {
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.fillWidth: true
                text: modelData.service
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: 12
                elide: Text.ElideRight
                color: Material.secondaryTextColor
            }
            Label {
                objectName: "properties"
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.fillWidth: true
                text: modelData.properties
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 15
                color: modelData.writable ? ColorRoles.color("orange") : Material.foreground
            }
            Item { Layout.preferredHeight: 6 }
        }
        footer: Label {
            width: ListView.view.width
            padding: 16
            text: "Writable characteristics are orange. Nothing is written to them."
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: Material.secondaryTextColor
        }
    }
}
