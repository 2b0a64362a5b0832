import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// The row of session sound toggles bound to the profile's sound settings, and below it why a
// choice could not be kept when the settings cannot be saved.
ColumnLayout {
    id: root

    required property ProfileStore profile
    property bool includeCallouts: false
    // Where the buttons sit in the width the row is given.
    property int buttonAlignment: Qt.AlignLeft

    spacing: 4

    // A toggle makes the row anew; the keyboard stays on the toggle of the same sound.
    function toggle(key, hadFocus) {
        toggles.toggle(key)
        if (!hadFocus) return
        for (let i = 0; i < buttons.count; ++i) {
            const button = buttons.itemAt(i)
            if (button && button.modelData.key === key) button.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    SoundToggleModel {
        id: toggles
        profile: root.profile
        includeCallouts: root.includeCallouts
    }

    Row {
        id: row
        Layout.alignment: root.buttonAlignment
        spacing: 4
        Repeater {
            id: buttons
            model: toggles.buttons
            ToolButton {
                required property var modelData
                objectName: "soundToggle_" + modelData.key
                anchors.verticalCenter: parent.verticalCenter
                checked: modelData.on
                text: modelData.glyph
                font.family: SymbolFont.family
                font.pixelSize: 26
                ToolTip.text: modelData.help
                ToolTip.visible: hovered
                ToolTip.delay: 500
                Accessible.name: modelData.name
                Accessible.description: modelData.accessibleValue
                onClicked: root.toggle(modelData.key, activeFocus)
            }
        }
    }

    SaveErrorLabel {
        objectName: "soundToggleError"
        // As wide as the row is given, never wider than the buttons ask for.
        Layout.preferredWidth: row.implicitWidth
        text: toggles.saveFailure.text
    }
}
