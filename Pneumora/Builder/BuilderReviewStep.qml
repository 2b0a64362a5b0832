import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora

// The builder's last step: the exercise summed up, then "Ready to save." or what to fix first.
ColumnLayout {
    id: step

    required property BuilderDraft draft
    property string saveError

    Layout.fillWidth: true
    spacing: 20

    BuilderReviewModel {
        id: review
        draft: step.draft
        saveError: step.saveError
    }

    FormSection {
        heading: "Your exercise"
        Repeater {
            model: review.rows
            ValueRow {
                required property var modelData
                objectName: "reviewRow_" + modelData.label
                label: modelData.label
                value: modelData.value
            }
        }
    }
    FormSection {
        visible: review.ready
        SymbolLabel {
            objectName: "readyToSave"
            Layout.fillWidth: true
            symbol: "checkmark.circle"
            text: "Ready to save."
            color: Material.color(Material.Green)
        }
    }
    FormSection {
        visible: !review.ready
        heading: "To fix before saving"
        Repeater {
            model: review.problems
            SymbolLabel {
                required property string modelData
                objectName: "problem"
                Layout.fillWidth: true
                symbol: "exclamationmark.triangle"
                text: modelData
                color: Material.color(Material.Orange)
            }
        }
    }
}
