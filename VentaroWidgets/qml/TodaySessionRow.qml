import QtQuick
import Ventaro.Widgets
import QtQuick.Layouts

// One session of the medium widget: icon, name and detail, and play or again. The widget opens
// the session of the row that is tapped.
RowLayout {
    id: row

    required property var session

    objectName: "sessionRow"
    spacing: 10

    SymbolText {
        Layout.preferredWidth: 26
        horizontalAlignment: Text.AlignHCenter
        text: row.session.icon
        color: row.session.iconColor
        font.pixelSize: WidgetStyle.title3
    }
    ColumnLayout {
        spacing: 0
        Layout.fillWidth: true
        Text {
            // The session's name shows in full in the app.
            readonly property bool excerpt: true
            Layout.fillWidth: true
            text: row.session.name
            font.pixelSize: WidgetStyle.subheadline
            font.weight: Font.DemiBold
            color: WidgetStyle.primary
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            Layout.fillWidth: true
            text: row.session.detail
            font.pixelSize: WidgetStyle.caption
            color: WidgetStyle.secondary
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
    SymbolText {
        text: row.session.trailingIcon
        color: WidgetStyle.secondary
        font.pixelSize: WidgetStyle.caption
    }
}
