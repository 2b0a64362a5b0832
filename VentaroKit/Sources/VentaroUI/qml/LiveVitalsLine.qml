import QtQuick
import QtQuick.Controls
import Ventaro.UI

// Live heart rate, its low so far and SpO₂ on one line; nothing without heart rate and SpO₂.
Row {
    id: root

    required property liveVitalsLine line

    visible: line.visible
    spacing: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: line.accessibleName
    Accessible.description: line.spokenValue

    Row {
        visible: root.line.heartRate.length > 0
        spacing: 4
        Label {
            text: root.line.heartGlyph
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: 20
            color: ColorRoles.color("pink")
        }
        Label {
            objectName: "liveHeartRate"
            text: root.line.heartRate
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: ColorRoles.color("pink")
        }
    }
    Label {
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
            text: root.line.oxygenGlyph
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: 20
            color: ColorRoles.color("blue")
        }
        Label {
            objectName: "liveOxygen"
            text: root.line.oxygen
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: ColorRoles.color("blue")
        }
    }
}
