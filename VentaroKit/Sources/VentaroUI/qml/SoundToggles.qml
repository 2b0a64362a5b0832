import QtQuick
import QtQuick.Controls
import Ventaro.UI

// The row of session sound toggles bound to the profile's sound settings.
Row {
    id: root

    required property ProfileStore profile
    property bool includeCallouts: false

    spacing: 4

    SoundToggleModel {
        id: toggles
        profile: root.profile
        includeCallouts: root.includeCallouts
    }

    Repeater {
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
            onClicked: toggles.toggle(modelData.key)
        }
    }
}
