import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// Why a setting just changed beside it could not be saved; takes no room while all is saved.
Label {
    Layout.fillWidth: true
    visible: text.length > 0
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: ColorRoles.color("red")
}
