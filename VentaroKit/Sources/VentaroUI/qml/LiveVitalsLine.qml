import QtQuick
import QtQuick.Controls
import Ventaro.UI

// Live heart rate, its low so far and SpO₂ on one line; nothing without heart rate and SpO₂.
Row {
    id: root

    required property liveVitalsLine line

    visible: line.visible
    spacing: 14
    // One element that reads its values out: its parts, glyphs among them, stay silent.
    Accessible.role: Accessible.StaticText
    Accessible.name: line.accessibleName
    Accessible.description: line.spokenValue

    Row {
        visible: root.line.heartRate.length > 0
        spacing: 4
        Label {
            Accessible.ignored: true
            text: root.line.heartGlyph
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: 20
            color: ColorRoles.color("pink")
        }
        Label {
            Accessible.ignored: true
            objectName: "liveHeartRate"
            text: root.line.heartRate
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: ColorRoles.color("pink")
        }
    }
    Label {
        Accessible.ignored: true
        visible: text.length > 0
        text: root.line.lowest
        textFormat: Text.PlainText
        font.pixelSize: 20
        color: ColorRoles.color("secondary")
    }
    Row {
        visible: root.line.oxygen.length > 0
        spacing: 4
        Label {
            Accessible.ignored: true
            text: root.line.oxygenGlyph
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: 20
            color: ColorRoles.color("blue")
        }
        Label {
            Accessible.ignored: true
            objectName: "liveOxygen"
            text: root.line.oxygen
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: ColorRoles.color("blue")
        }
    }
}
