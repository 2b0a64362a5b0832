import QtQuick
import QtQuick.Window
import Ventaro.Widgets

// The Today widget on the desktop: a small tool window of its family's size, titled and closed
// through the window manager and dragged where it suits; it grows to what its layout holds. Its
// description shows as a tooltip.
Window {
    id: window

    required property TodayWidgetModel widget

    title: widget.displayName
    flags: Qt.Tool
    color: WidgetStyle.background
    width: widget.size.width
    height: Math.max(widget.size.height, view.implicitHeight)
    visible: true

    // The window is the whole program: closing it ends it.
    onClosing: Qt.quit()

    TodayWidgetView { id: view; anchors.fill: parent; widget: window.widget }
    DragHandler { onActiveChanged: if (active) window.startSystemMove() }
    HoverHandler { id: hover }
    Timer {
        id: hoverDelay
        interval: 700
        running: hover.hovered
        onTriggered: {
            tooltip.x = window.x + hover.point.position.x + 12
            tooltip.y = window.y + hover.point.position.y + 16
            tooltip.visible = true
        }
    }
    TodayToolTip {
        id: tooltip
        objectName: "tooltip"
        text: window.widget.description
        visible: false
        Connections {
            target: hover
            function onHoveredChanged() { if (!hover.hovered) tooltip.visible = false }
        }
    }
}
