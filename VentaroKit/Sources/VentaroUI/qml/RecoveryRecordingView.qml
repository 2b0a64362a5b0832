import QtQuick
import QtQuick.Controls
import Ventaro.UI

// The recovery recording after a hold: a progress bar, the time left and a note while it runs;
// then how long was recorded.
Item {
    id: root

    required property recoveryRecordingView recovery

    visible: recovery.recording || recovery.recorded
    implicitWidth: 320
    implicitHeight: lines.implicitHeight

    Column {
        id: lines
        width: root.width
        spacing: 4

        ProgressBar {
            objectName: "recoveryProgress"
            visible: root.recovery.recording
            width: root.width
            value: root.recovery.progress
        }
        Item {
            visible: root.recovery.recording
            width: root.width
            height: recordingTitle.height
            Row {
                id: recordingTitle
                spacing: 6
                Label {
                    text: root.recovery.recordingGlyph
                    textFormat: Text.PlainText
                    font.family: SymbolFont.family
                    font.pixelSize: 16
                    color: ColorRoles.color("blue")
                }
                Label {
                    text: root.recovery.title
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                }
            }
            Label {
                objectName: "recoveryLeft"
                anchors.right: parent.right
                text: root.recovery.leftText
                textFormat: Text.PlainText
                font.pixelSize: 15
            }
        }
        Label {
            visible: root.recovery.recording
            width: root.width
            text: root.recovery.note
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: ColorRoles.color("secondary")
        }
        Row {
            visible: root.recovery.recorded
            spacing: 6
            Label {
                text: root.recovery.recordedGlyph
                textFormat: Text.PlainText
                font.family: SymbolFont.family
                font.pixelSize: 16
                color: ColorRoles.color("secondary")
            }
            Label {
                objectName: "recoveryRecorded"
                text: root.recovery.recordedText
                textFormat: Text.PlainText
                font.pixelSize: 15
                color: ColorRoles.color("secondary")
            }
        }
    }
}
