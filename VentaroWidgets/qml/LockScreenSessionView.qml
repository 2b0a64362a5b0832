import QtQuick
import QtQuick.Layouts
import Ventaro.Widgets

// The activity on the lock screen: title and round, then the phase with its icon and the
// countdown, on a dark tint.
Rectangle {
    id: view

    required property SessionActivityModel activity

    objectName: "lockScreen"
    implicitWidth: 360
    implicitHeight: content.implicitHeight + 32
    color: "#99000000"
    radius: 20

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            opacity: 0.75
            SymbolText { text: view.activity.titleIcon; color: "white"; font.pixelSize: WidgetStyle.subheadline }
            Text {
                objectName: "title"
                Layout.fillWidth: true
                text: view.activity.title
                color: "white"
                font.pixelSize: WidgetStyle.subheadline
                font.weight: Font.Medium
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                objectName: "round"
                // Shown even when empty (no width then): a layout in a window that is not shown yet
                // leaves an item that becomes visible where it was, over its neighbours.
                text: view.activity.round
                color: "white"
                font.pixelSize: WidgetStyle.subheadline
                font.weight: Font.Medium
                textFormat: Text.PlainText
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            PhaseIcon { activity: view.activity; font.pixelSize: 30 }
            Text {
                objectName: "phase"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                verticalAlignment: Text.AlignVCenter
                text: view.activity.phaseLine
                color: view.activity.phaseColor
                font.pixelSize: 30
                font.weight: Font.DemiBold
                fontSizeMode: Text.Fit
                minimumPixelSize: 18
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                objectName: "countdown"
                // Shown even when empty (no width then): a layout in a window that is not shown yet
                // leaves an item that becomes visible where it was, over its neighbours.
                text: view.activity.countdown
                color: "white"
                font.pixelSize: 48
                font.bold: true
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
            }
        }
    }
}
