import QtQuick
import QtQuick.Layouts
import Ventaro.Widgets

// The compact island: the phase icon on the leading side; the countdown, or the phase line when
// there is none, on the trailing side.
Rectangle {
    id: island

    required property SessionActivityModel activity

    objectName: "islandCompact"
    implicitWidth: 200
    implicitHeight: 36
    color: "black"
    radius: height / 2

    PhaseIcon {
        activity: island.activity
        font.pixelSize: 20
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "trailing"
        width: Math.min(implicitWidth, island.activity.compactShowsCountdown ? 52 : 64)
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: island.activity.compactTrailing
        color: island.activity.phaseColor
        font.pixelSize: island.activity.compactShowsCountdown ? WidgetStyle.body : WidgetStyle.caption
        font.weight: Font.DemiBold
        // A countdown of an hour or more ("61:00") shrinks into the frame rather than being cut.
        fontSizeMode: island.activity.compactShowsCountdown ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: WidgetStyle.caption2
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
