import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// Why the session stands still: a symbol or a spinner, the title and, when paused by the user,
// a second line; its lines wrap and are never cut off.
Rectangle {
    id: root

    required property pauseBanner banner

    implicitWidth: 640
    // At most 640 wide, centred, in any layout that stretches it.
    Layout.maximumWidth: 640
    Layout.alignment: Qt.AlignHCenter
    implicitHeight: Math.max(lead.height, lines.implicitHeight) + 24
    radius: 10
    color: banner.background
    Accessible.role: Accessible.StaticText
    Accessible.name: banner.accessibleText

    Item {
        id: lead
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28

        BusyIndicator {
            anchors.fill: parent
            visible: root.banner.showsSpinner
            running: visible
        }
        Label {
            anchors.centerIn: parent
            visible: !root.banner.showsSpinner
            text: root.banner.glyph
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: 26
            color: root.banner.glyphColor
            Accessible.ignored: true
        }
    }
    Column {
        id: lines
        anchors.left: lead.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            objectName: "pauseTitle"
            width: parent.width
            text: root.banner.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        Label {
            objectName: "pauseDetail"
            width: parent.width
            visible: text.length > 0
            text: root.banner.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 15
            color: ColorRoles.color("secondary")
        }
    }
}
