import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI
import Pneumora

// The live screen of one session: the zeroing, the running session upright or sideways, then the
// result.
Item {
    id: screen

    required property TrainingPlayerModel player
    // The flow's, which outlives this screen: a result is saved once however often it is shown.
    required property TrainingResultModel result

    Component.onCompleted: player.appear()
    Component.onDestruction: player.disappear()

    Loader {
        objectName: "playerContent"
        anchors.fill: parent
        sourceComponent: {
            switch (screen.player.phase) {
            case "zeroing": return zeroing
            case "running": return screen.player.sideways(screen.width, screen.height) ? sideways : upright
            default: return finished
            }
        }
    }

    Component {
        id: zeroing
        ColumnLayout {
            objectName: "zeroingView"
            spacing: 20
            PauseBanner {
                Layout.margins: 16
                Layout.fillWidth: true
                visible: screen.player.isPaused
                banner: screen.player.pauseBanner
            }
            Item { Layout.fillHeight: true }
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                running: true
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Zeroing. Hold still and do not breathe into the trainer."
                font.pixelSize: 17
                font.bold: true
            }
            Item { Layout.fillHeight: true }
            PlayerControls {
                Layout.margins: 16
                Layout.fillWidth: true
                player: screen.player
            }
        }
    }

    // Both layouts scroll rather than give the live display less than its least height.
    Component {
        id: upright
        Flickable {
            id: uprightScroll
            objectName: "uprightView"
            contentHeight: uprightColumn.height
            clip: true
            interactive: contentHeight > height
            ScrollBar.vertical: ScrollBar { visible: uprightScroll.interactive }
            ColumnLayout {
                id: uprightColumn
                width: uprightScroll.width
                height: Math.max(implicitHeight, uprightScroll.height)
                spacing: 12
                PauseBanner {
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 16
                    Layout.fillWidth: true
                    visible: screen.player.isPaused
                    banner: screen.player.pauseBanner
                }
                PlayerStatusBar {
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: screen.player.isPaused ? 0 : 16
                    Layout.fillWidth: true
                    player: screen.player
                }
                ProgressBar {
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.fillWidth: true
                    value: screen.player.progress
                    Accessible.name: "Session progress"
                }
                PlayerInstruction {
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.fillWidth: true
                    player: screen.player
                    size: 30
                }
                PlayerDisplay {
                    objectName: "playerDisplay"
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: leastHeight
                    Layout.preferredHeight: leastHeight
                    clip: true
                    player: screen.player
                }
                PlayerControls {
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 16
                    Layout.fillWidth: true
                    player: screen.player
                }
            }
        }
    }

    Component {
        id: sideways
        Flickable {
            id: sidewaysScroll
            objectName: "sidewaysView"
            contentHeight: sidewaysRow.height
            clip: true
            interactive: contentHeight > height
            ScrollBar.vertical: ScrollBar { visible: sidewaysScroll.interactive }
            RowLayout {
                id: sidewaysRow
                width: sidewaysScroll.width
                height: Math.max(implicitHeight, sidewaysScroll.height)
                spacing: 16
                ColumnLayout {
                    Layout.leftMargin: 16
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    Layout.fillHeight: true
                    Layout.maximumWidth: 320
                    Layout.preferredWidth: 320
                    spacing: 10
                    Flickable {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        contentHeight: info.implicitHeight
                        clip: true
                        interactive: contentHeight > height
                        ScrollBar.vertical: ScrollBar { visible: parent.interactive }
                        ColumnLayout {
                            id: info
                            width: parent.width
                            height: Math.max(implicitHeight, parent.height)
                            spacing: 10
                            PauseBanner {
                                Layout.fillWidth: true
                                visible: screen.player.isPaused
                                banner: screen.player.pauseBanner
                            }
                            PlayerStatusBar { Layout.fillWidth: true; player: screen.player }
                            ProgressBar {
                                Layout.fillWidth: true
                                value: screen.player.progress
                                Accessible.name: "Session progress"
                            }
                            Item { Layout.fillHeight: true }
                            PlayerInstruction { Layout.fillWidth: true; player: screen.player; size: 26 }
                            Item { Layout.fillHeight: true }
                        }
                    }
                    PlayerControls { Layout.fillWidth: true; player: screen.player }
                }
                PlayerDisplay {
                    objectName: "playerDisplay"
                    Layout.rightMargin: 16
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: leastHeight
                    Layout.preferredHeight: leastHeight
                    player: screen.player
                }
            }
        }
    }

    Component {
        id: finished
        Item {
            Binding {
                target: screen.result
                property: "controller"
                value: screen.player.controller
                restoreMode: Binding.RestoreNone
            }
            TrainingResultView {
                anchors.fill: parent
                result: screen.result
                onDone: screen.player.close()
            }
        }
    }

    ModalDialog {
        objectName: "restartDialog"
        visible: screen.player.confirmsRestart
        title: "Restart the session?"
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: "The session starts again from the beginning. This session is not kept."
        }
        footer: DialogButtonBox {
            Button {
                objectName: "confirmRestartButton"
                text: "Restart"
                flat: true
                Material.foreground: Material.color(Material.Red)
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: screen.player.confirmRestart()
            }
            Button {
                text: "Cancel"
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onClosed: screen.player.cancelRestart()
    }
}
