import QtQuick
import QtQuick.Controls
import Ventaro.UI

// A short label on a capsule filled with a faint colour.
Label {
    id: badge

    // A colour role and the opacity of the fill.
    property string fill: "secondary"
    property real fillOpacity: 0.2

    leftPadding: 6
    rightPadding: 6
    topPadding: 2
    bottomPadding: 2
    textFormat: Text.PlainText
    font.pixelSize: 11
    font.weight: Font.Medium
    background: Rectangle {
        radius: height / 2
        color: ColorRoles.color(badge.fill, badge.fillOpacity)
    }
}
