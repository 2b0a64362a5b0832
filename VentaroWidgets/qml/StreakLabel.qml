import QtQuick

// The flame and the streak, coloured by the streak rule where the layout asks for it.
Row {
    id: label

    required property string icon
    required property string text
    property color color: WidgetStyle.primary
    property int pixelSize: WidgetStyle.headline
    property int weight: Font.DemiBold
    // The most width the label may take; a long streak shrinks to fit it. None when negative.
    property real availableWidth: -1

    spacing: 4
    SymbolText {
        id: flame
        text: label.icon
        color: label.color
        font.pixelSize: label.pixelSize
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        width: label.availableWidth < 0 ? implicitWidth
                                        : Math.min(implicitWidth, label.availableWidth - flame.width - label.spacing)
        text: label.text
        color: label.color
        font.pixelSize: label.pixelSize
        font.weight: label.weight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(label.pixelSize * 0.7)
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
    }
}
