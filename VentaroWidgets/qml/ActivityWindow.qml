import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Ventaro.Widgets

// The running session on the desktop: a small window above the others, shown while the activity
// runs, with the lock-screen view and the island's presentations. A click opens the session in the
// app; the window can be dragged anywhere.
Window {
    id: window

    required property SessionActivityModel activity

    title: "Pneumora session"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "transparent"
    width: 376
    height: content.implicitHeight + 16
    visible: activity.active

    // Made each time the window shows: rows laid out while a window is hidden keep the places they
    // had when it shows, so texts that arrived meanwhile would stand over each other.
    Loader {
        id: content
        anchors.fill: parent
        anchors.margins: 8
        active: window.visible
        sourceComponent: ColumnLayout {
            spacing: 8

            LockScreenSessionView { activity: window.activity; Layout.fillWidth: true }
            IslandExpanded { activity: window.activity; Layout.fillWidth: true }
            RowLayout {
                spacing: 8
                IslandCompact { activity: window.activity }
                IslandMinimal { activity: window.activity }
            }
        }
    }

    DragHandler { onActiveChanged: if (active) window.startSystemMove() }
    TapHandler { onTapped: window.activity.open() }
}
