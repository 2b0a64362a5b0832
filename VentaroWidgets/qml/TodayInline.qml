import QtQuick
import Ventaro.Widgets

// The inline accessory: the flame and one line of text, ending in an ellipsis where a long name
// does not fit (the streak comes first, so it always shows).
Row {
    id: layout

    required property TodayWidgetModel widget

    spacing: 4
    leftPadding: 8
    rightPadding: 8

    SymbolText {
        id: flame
        text: layout.widget.flameIcon
        color: WidgetStyle.primary
        font.pixelSize: WidgetStyle.body
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "inline"
        // The session's name shows in full in the app.
        readonly property bool excerpt: true
        width: Math.min(implicitWidth, layout.width - layout.leftPadding - layout.rightPadding - flame.width - layout.spacing)
        text: layout.widget.inlineText
        font.pixelSize: WidgetStyle.body
        color: WidgetStyle.primary
        textFormat: Text.PlainText
        elide: Text.ElideRight
        anchors.verticalCenter: parent.verticalCenter
    }
}
