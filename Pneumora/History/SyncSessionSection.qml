import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The current sync: its rows follow where it stands. While it connects or syncs there is nothing
// to press; closing the sheet stops it.
FormSection {
    id: section

    required property SyncSessionModel session
    readonly property string phase: session.phase

    signal backToList()

    heading: section.session.title

    ColumnLayout {
        objectName: "waitingRows"
        visible: section.phase === "waitingForApproval"
        Layout.fillWidth: true
        spacing: 8
        SyncProgressRow { text: "Accept the sync on the other device." }
        SyncCodeLine { code: section.session.code }
    }
    ColumnLayout {
        objectName: "approvalRows"
        visible: section.phase === "approvalNeeded"
        Layout.fillWidth: true
        spacing: 8
        Label {
            objectName: "question"
            Layout.fillWidth: true
            text: section.session.question
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 17
            font.bold: true
        }
        SyncCodeLine { code: section.session.code }
    }
    SyncProgressRow {
        objectName: "connectingRow"
        visible: section.phase === "connecting"
        text: "Connecting…"
    }
    SyncProgressRow {
        objectName: "syncingRow"
        visible: section.phase === "syncing"
        text: "Syncing…"
    }
    SyncStatusLabel {
        objectName: "outcome"
        visible: section.phase === "finished" || section.phase === "failed" || section.phase === "declined"
        text: section.session.outcome
        symbol: section.phase === "finished" ? "checkmark.circle.fill"
              : section.phase === "declined" ? "xmark.circle" : "exclamationmark.triangle"
        color: section.phase === "finished" ? ColorRoles.color("green")
             : section.phase === "declined" ? Material.secondaryTextColor : ColorRoles.color("orange")
    }

    Button {
        objectName: "cancelButton"
        visible: section.phase === "waitingForApproval"
        text: "Cancel"
        font.capitalization: Font.MixedCase
        flat: true
        Material.foreground: ColorRoles.color("red")
        onClicked: section.session.cancel()
    }
    RowLayout {
        objectName: "answerRow"
        visible: section.phase === "approvalNeeded"
        Layout.fillWidth: true
        Button {
            objectName: "declineButton"
            text: "Decline"
            font.capitalization: Font.MixedCase
            flat: true
            Material.foreground: ColorRoles.color("red")
            onClicked: section.session.decline()
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "acceptButton"
            text: "Accept"
            font.capitalization: Font.MixedCase
            highlighted: true
            Material.elevation: 0
            onClicked: section.session.accept()
        }
    }
    Button {
        objectName: "listButton"
        visible: section.phase === "finished" || section.phase === "failed" || section.phase === "declined"
        text: section.phase === "finished" ? "Sync again" : "Back to the device list"
        font.capitalization: Font.MixedCase
        flat: true
        Material.foreground: Material.accentColor
        onClicked: section.backToList()
    }
}
