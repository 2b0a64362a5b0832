import QtQuick
import Ventaro.Widgets

// The Today widget in its family's layout, on the widget's background.
Rectangle {
    id: view

    required property TodayWidgetModel widget

    objectName: "todayWidget"
    // The accessories lie on the lock screen's wallpaper on a phone; on a desktop they need a ground.
    color: WidgetStyle.background
    radius: widget.layout === "inline" ? height / 2 : widget.layout === "circular" ? width / 2 : 20
    implicitHeight: content.item ? content.item.implicitHeight + 2 * content.anchors.margins : 0

    Loader {
        id: content
        anchors.fill: parent
        anchors.margins: view.widget.layout === "small" || view.widget.layout === "medium" ? 16 : view.widget.layout === "rectangular" ? 8 : 2
        sourceComponent: {
            switch (view.widget.layout) {
            case "medium": return medium
            case "rectangular": return rectangular
            case "circular": return circular
            case "inline": return inline
            default: return small
            }
        }
    }

    // One handler for the whole widget, so that a tap opens one link: the medium layout's row
    // under the tap, or the widget's own link.
    TapHandler {
        onTapped: (eventPoint) => {
            const rows = content.item
            const point = view.mapToItem(rows, eventPoint.position)
            view.widget.tap(rows.rowAt ? rows.rowAt(point.x, point.y) : -1)
        }
    }

    Component { id: small; TodaySmall { widget: view.widget } }
    Component { id: medium; TodayMedium { widget: view.widget } }
    Component { id: rectangular; TodayRectangular { widget: view.widget } }
    Component { id: circular; TodayCircular { widget: view.widget } }
    Component { id: inline; TodayInline { widget: view.widget } }
}
