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

    // The medium widget opens the Today tab outside its rows; the others open the next session.
    TapHandler {
        onTapped: view.widget.open(view.widget.layout === "medium" ? view.widget.todayLink : view.widget.nextLink)
    }

    Component { id: small; TodaySmall { widget: view.widget } }
    Component { id: medium; TodayMedium { widget: view.widget } }
    Component { id: rectangular; TodayRectangular { widget: view.widget } }
    Component { id: circular; TodayCircular { widget: view.widget } }
    Component { id: inline; TodayInline { widget: view.widget } }
}
