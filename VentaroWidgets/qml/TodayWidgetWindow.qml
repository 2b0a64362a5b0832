import QtQuick
import QtQuick.Window
import Ventaro.Widgets

// The Today widget on the desktop: a small frameless window of its family's size that the user
// drags where it suits.
Window {
    id: window

    required property TodayWidgetModel widget

    title: "Pneumora Today"
    flags: Qt.Tool | Qt.FramelessWindowHint
    color: "transparent"
    width: widget.size.width
    height: widget.size.height
    visible: true

    TodayWidgetView { anchors.fill: parent; widget: window.widget }
    DragHandler { onActiveChanged: if (active) window.startSystemMove() }
}
