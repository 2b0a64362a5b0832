import QtQuick

// One glyph of the symbol font.
Text {
    font.family: WidgetStyle.symbolFamily
    textFormat: Text.PlainText
}
