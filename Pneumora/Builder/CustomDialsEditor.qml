import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora

// The dials to set on the trainer: one pair of pickers for all levels, or a pair per level.
ColumnLayout {
    id: editor

    required property BuilderDraft draft

    Layout.fillWidth: true
    spacing: 12

    CustomDialsEditorModel {
        id: dials
        draft: editor.draft
    }

    FormSwitch {
        objectName: "dialsPerLevelSwitch"
        text: "Different dials per level"
        checked: dials.perLevel
        onToggled: checked => dials.perLevel = checked
    }
    Repeater {
        model: dials.rows.length
        ColumnLayout {
            required property int index
            readonly property var row: dials.rows[index] ?? {}
            Layout.fillWidth: true
            spacing: 8
            DialPickerRow {
                objectName: "inhalePicker_" + (row.level ?? "")
                label: (row.title ?? "") + ": breath in"
                options: dials.inhaleValues
                currentIndex: row.inhaleIndex ?? -1
                onActivated: index => dials.setInhale(row.level, index)
            }
            DialPickerRow {
                objectName: "exhalePicker_" + (row.level ?? "")
                label: (row.title ?? "") + ": breath out"
                options: dials.exhaleValues
                currentIndex: row.exhaleIndex ?? -1
                onActivated: index => dials.setExhale(row.level, index)
            }
        }
    }
}
