import QtQuick
import QtQuick.Layouts
import Pneumora

// The per-level numbers of one phase: its seconds or breaths, and its pressure target.
ColumnLayout {
    id: levels

    required property BuilderDraft draft
    required property string phaseID

    Layout.fillWidth: true
    spacing: 12

    CustomPerLevelField {
        objectName: "lengthField"
        draft: levels.draft
        phaseID: levels.phaseID
    }
    CustomPerLevelField {
        objectName: "targetField"
        draft: levels.draft
        phaseID: levels.phaseID
        target: true
    }
}
