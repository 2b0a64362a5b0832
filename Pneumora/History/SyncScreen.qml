import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The "Sync History" sheet: a problem with the local network, then either the current sync with
// its code, answer, progress or outcome, or the devices found nearby. While it exists this
// computer is visible to the others; closing it stops a running sync.
Page {
    id: sheet

    readonly property SyncSessionModel session: sync.session

    signal done()

    SyncScreenModel {
        id: sync
        objectName: "syncModel"
        services: ScreenServices
    }

    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: sheet.done()
    background: Rectangle { color: Material.theme === Material.Dark ? "#000000" : "#f2f2f7" }

    header: ToolBar {
        // Flat: the raised look needs a shader the software renderer lacks.
        Material.elevation: 0
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            spacing: 0
            Label {
                objectName: "syncTitle"
                Layout.fillWidth: true
                text: "Sync History"
                textFormat: Text.PlainText
                elide: Label.ElideRight
                font.pixelSize: 18
                font.bold: true
            }
            ToolbarTextButton {
                objectName: "syncDoneButton"
                text: "Done"
                font.capitalization: Font.MixedCase
                font.bold: true
                onClicked: sheet.done()
            }
        }
    }

    BusyIndicator {
        objectName: "startingIndicator"
        anchors.centerIn: parent
        visible: !sync.isStarted
        running: visible
    }

    ScrollView {
        id: scroll
        objectName: "syncScroll"
        anchors.fill: parent
        visible: sync.isStarted
        contentWidth: availableWidth

        ColumnLayout {
            x: Math.max(16, (scroll.availableWidth - width) / 2)
            width: Math.min(TypeSize.readableWidth, scroll.availableWidth - 32)
            spacing: 24

            Item { Layout.preferredHeight: 0 }

            FormSection {
                objectName: "problemSection"
                visible: sync.problem !== ""
                SyncStatusLabel {
                    objectName: "problemText"
                    symbol: "exclamationmark.triangle"
                    text: sync.problem
                    color: ColorRoles.color("orange")
                }
            }

            SyncSessionSection {
                objectName: "sessionSection"
                visible: sync.hasSession
                session: sheet.session
                onBackToList: sync.clearSession()
            }

            FormSection {
                objectName: "nearbySection"
                // Without a search and without devices it would be an empty card: the problem says why.
                visible: !sync.hasSession && (sync.isLooking || sync.peers.length > 0)
                heading: "Nearby devices"
                footer: "Open Sync History in Pneumora on your other device too. Both devices must be on the same Wi-Fi network. Each device gets the sessions and tests it does not have yet. Nothing is deleted, and settings stay on each device."

                RowLayout {
                    objectName: "lookingRow"
                    // Not while the network cannot be searched: the problem above says why.
                    visible: sync.peers.length === 0 && sync.isLooking
                    Layout.fillWidth: true
                    spacing: 12
                    BusyIndicator {
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        running: parent.visible
                    }
                    Label {
                        Layout.fillWidth: true
                        text: "Looking for your other device…"
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Material.secondaryTextColor
                    }
                }
                Repeater {
                    model: sync.peers
                    SyncPeerRow {
                        required property string modelData
                        required property int index
                        objectName: "peerRow" + index
                        Layout.fillWidth: true
                        name: modelData
                        onClicked: sync.sync(index)
                    }
                }
            }

            Item { Layout.preferredHeight: 8 }
        }
    }
}
