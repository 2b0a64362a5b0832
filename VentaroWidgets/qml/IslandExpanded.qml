import QtQuick
import QtQuick.Layouts
import Ventaro.Widgets

// The expanded island: icon, title and round above the phase line and the countdown, framed by
// the phase colour.
Rectangle {
    id: island

    required property SessionActivityModel activity

    objectName: "islandExpanded"
    implicitWidth: 360
    implicitHeight: content.implicitHeight + 24
    color: "black"
    radius: 36
    border.color: activity.phaseColor
    border.width: 1

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            PhaseIcon { activity: island.activity; font.pixelSize: WidgetStyle.title2; Layout.leftMargin: 4 }
            Text {
                objectName: "title"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: island.activity.title
                color: WidgetStyle.secondary
                font.pixelSize: WidgetStyle.callout
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                objectName: "round"
                Layout.rightMargin: 4
                Layout.maximumWidth: 100
                text: island.activity.round
                color: WidgetStyle.secondary
                font.pixelSize: WidgetStyle.callout
                font.weight: Font.Medium
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(WidgetStyle.callout * 0.7)
                textFormat: Text.PlainText
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            Text {
                objectName: "phase"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                verticalAlignment: Text.AlignVCenter
                text: island.activity.phaseLine
                color: island.activity.phaseColor
                font.pixelSize: WidgetStyle.title
                font.weight: Font.DemiBold
                fontSizeMode: Text.Fit
                minimumPixelSize: Math.round(WidgetStyle.title * 0.6)
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                objectName: "countdown"
                // Shown even when empty (no width then): a layout in a window that is not shown yet
                // leaves an item that becomes visible where it was, over its neighbours.
                text: island.activity.countdown
                color: "white"
                font.pixelSize: 40
                font.bold: true
                textFormat: Text.PlainText
            }
        }
    }
}
