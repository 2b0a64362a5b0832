import QtQuick
import QtQuick.Controls

// A short label on a capsule filled with a faint colour.
Label {
    id: badge

    property color fill: "gray"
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
        color: Qt.rgba(badge.fill.r, badge.fill.g, badge.fill.b, badge.fillOpacity)
    }
}
