import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// What a history section says while it has nothing to show: centred, secondary, at least 60 high.
Label {
    Layout.fillWidth: true
    Layout.minimumHeight: 60
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    color: Material.secondaryTextColor
}
