import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One built-in exercise: name, two lines of description, its kind and where it comes from.
RowLayout {
    id: row

    // A row of the catalog's model.
    required property var exercise

    spacing: 8

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 2
        Layout.bottomMargin: 2
        spacing: 4
        Label {
            Layout.fillWidth: true
            text: row.exercise.name
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            // Two lines of it; the setup form shows it whole.
            readonly property bool excerpt: true
            text: row.exercise.description
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 13
            color: Material.secondaryTextColor
        }
        RowLayout {
            Layout.fillWidth: true
            Label {
                text: row.exercise.kind
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Material.accent
            }
            Item { Layout.fillWidth: true }
            CapsuleBadge {
                visible: row.exercise.hasBadge
                text: row.exercise.badge
                fill: row.exercise.badgeColor
                fillOpacity: row.exercise.badgeOpacity
            }
        }
    }
    Label {
        text: SymbolFont.icon("chevron.right")
        textFormat: Text.PlainText
        font.family: SymbolFont.family
        font.pixelSize: 16
        opacity: 0.4
    }
}
