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
    // What lies between the clock and the controls holds nothing Tab reaches: the page keys move
    // it, the live display first.
    Keys.onPressed: (event) => {
        const areas = content.item && content.item.scrollAreas ? content.item.scrollAreas : []
        event.accepted = areas.some(area => KeyScrolling.scroll(area, event.key))
    }

    Loader {
        id: content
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

    // The clock, the sound toggles and the controls stay in view at every size: only what stands
    // between them (the progress, the instruction and the live display) gives up room, and scrolls
    // rather than give the live display less than its least height.
    Component {
        id: upright
        ColumnLayout {
            objectName: "uprightView"
            readonly property var scrollAreas: [uprightScroll]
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
            Flickable {
                id: uprightScroll
                objectName: "uprightScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: uprightMiddle.height
                clip: true
                interactive: contentHeight > height
                ScrollBar.vertical: ScrollBar { visible: uprightScroll.interactive }
                ColumnLayout {
                    id: uprightMiddle
                    width: uprightScroll.width
                    height: Math.max(implicitHeight, uprightScroll.height)
                    spacing: 12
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
                }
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

    Component {
        id: sideways
        RowLayout {
            id: sidewaysRow
            objectName: "sidewaysView"
            readonly property var scrollAreas: [sidewaysScroll, info]
            spacing: 16
            ColumnLayout {
                Layout.leftMargin: 16
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                Layout.fillHeight: true
                readonly property real columnWidth: screen.player.sidewaysColumnWidth(sidewaysRow.width, statusBar.leastWidth)
                Layout.preferredWidth: columnWidth
                Layout.maximumWidth: columnWidth
                spacing: 10
                PlayerStatusBar { id: statusBar; Layout.fillWidth: true; player: screen.player }
                Flickable {
                    id: info
                    objectName: "sidewaysInfo"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: infoColumn.implicitHeight
                    clip: true
                    interactive: contentHeight > height
                    ScrollBar.vertical: ScrollBar { visible: info.interactive }
                    ColumnLayout {
                        id: infoColumn
                        width: info.width
                        height: Math.max(implicitHeight, info.height)
                        spacing: 10
                        // It scrolls with the texts it sits on: the clock, the sound toggles and
                        // the controls keep their room.
                        PauseBanner {
                            Layout.fillWidth: true
                            visible: screen.player.isPaused
                            banner: screen.player.pauseBanner
                        }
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
            Flickable {
                id: sidewaysScroll
                objectName: "sidewaysScroll"
                Layout.rightMargin: 16
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: sidewaysDisplay.height + 16
                clip: true
                interactive: contentHeight > height
                ScrollBar.vertical: ScrollBar { visible: sidewaysScroll.interactive }
                PlayerDisplay {
                    id: sidewaysDisplay
                    objectName: "playerDisplay"
                    y: 8
                    width: sidewaysScroll.width
                    height: Math.max(leastHeight, sidewaysScroll.height - 16)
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
