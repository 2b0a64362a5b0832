import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora

// One number of a phase: one row for all levels, or a row per level behind the switch.
ColumnLayout {
    id: field

    required property BuilderDraft draft
    required property string phaseID
    property bool target: false

    Layout.fillWidth: true
    visible: values.applies
    spacing: 8

    CustomPerLevelFieldModel {
        id: values
        draft: field.draft
        phaseID: field.phaseID
        target: field.target
    }

    FormSwitch {
        objectName: "perLevelSwitch"
        text: values.switchTitle
        checked: values.perLevel
        onToggled: checked => values.perLevel = checked
    }
    Repeater {
        // By count, so a field keeps its focus while the values change.
        model: values.rows.length
        BuilderNumberRow {
            required property int index
            readonly property var row: values.rows[index] ?? {}
            objectName: "levelRow_" + (row.level ?? "")
            label: row.label ?? ""
            value: row.text ?? ""
            onEdited: text => values.setText(row.level, text)
        }
    }
}
