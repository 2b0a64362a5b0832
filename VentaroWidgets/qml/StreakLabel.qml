import QtQuick

// The flame and the streak, coloured by the streak rule where the layout asks for it.
Row {
    id: label

    required property string icon
    required property string text
    property color color: WidgetStyle.primary
    property int pixelSize: WidgetStyle.headline
    property int weight: Font.DemiBold

    spacing: 4
    SymbolText {
        text: label.icon
        color: label.color
        font.pixelSize: label.pixelSize
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        text: label.text
        color: label.color
        font.pixelSize: label.pixelSize
        font.weight: label.weight
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
    }
}
