import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The sound and haptics settings of sessions: voice, music, tones, callouts and haptics, each
// written into the profile at once; the voice packs with a sample, and where they live.
FormSection {
    id: section

    required property SoundSettingsModel sound

    heading: "Sound and haptics during sessions"
    footer: sound.footer

    Component.onCompleted: sound.reload()

    FormSwitch {
        objectName: "voiceInstructions"
        text: "Voice instructions"
        checked: section.sound.voiceEnabled
        onToggled: checked => section.sound.voiceEnabled = checked
    }
    SettingErrorLabel {
        objectName: "voiceInstructionsError"
        failure: section.sound.saveFailure
        place: "voiceEnabled"
    }
    RowLayout {
        Layout.fillWidth: true
        enabled: section.sound.voiceEnabled
        spacing: 12
        Label { text: "Voice"; textFormat: Text.PlainText }
        AppComboBox {
            objectName: "voicePicker"
            visible: section.sound.recordedVoices.length > 0
            Layout.fillWidth: true
            Accessible.name: "Voice"
            model: section.sound.recordedVoices
            currentIndex: section.sound.recordedVoices.indexOf(section.sound.selectedVoice)
            onActivated: index => section.sound.selectedVoice = section.sound.recordedVoices[index]
        }
        Label {
            objectName: "systemVoice"
            visible: section.sound.recordedVoices.length === 0
            Layout.fillWidth: true
            text: "System voice"
            textFormat: Text.PlainText
            // Wraps beside the sample button at large text rather than run under it.
            wrapMode: Text.Wrap
            color: Material.secondaryTextColor
        }
        Button {
            objectName: "playSample"
            text: "Play sample"
            flat: true
            onClicked: section.sound.playSample()
        }
    }
    SettingErrorLabel {
        objectName: "voiceError"
        failure: section.sound.saveFailure
        place: "selectedVoice"
    }
    VolumeRow {
        objectName: "voiceVolume"
        text: "Voice volume"
        enabled: section.sound.voiceEnabled
        value: section.sound.speechVolume
        onMoved: value => section.sound.speechVolume = value
    }
    SettingErrorLabel {
        objectName: "voiceVolumeError"
        failure: section.sound.saveFailure
        place: "speechVolume"
    }
    FormSwitch {
        objectName: "backgroundMusic"
        text: "Background music"
        checked: section.sound.musicEnabled
        onToggled: checked => section.sound.musicEnabled = checked
    }
    SettingErrorLabel {
        objectName: "backgroundMusicError"
        failure: section.sound.saveFailure
        place: "musicEnabled"
    }
    VolumeRow {
        objectName: "musicVolume"
        text: "Music volume"
        enabled: section.sound.musicEnabled
        value: section.sound.musicVolume
        onMoved: value => section.sound.musicVolume = value
    }
    SettingErrorLabel {
        objectName: "musicVolumeError"
        failure: section.sound.saveFailure
        place: "musicVolume"
    }
    FormSwitch {
        objectName: "countdownTones"
        text: "Countdown tones"
        checked: section.sound.countdownTones
        onToggled: checked => section.sound.countdownTones = checked
    }
    SettingErrorLabel {
        objectName: "countdownTonesError"
        failure: section.sound.saveFailure
        place: "countdownTones"
    }
    FormSwitch {
        objectName: "holdCallouts"
        text: "Hold time callouts in the apnea test"
        checked: section.sound.holdCallouts
        onToggled: checked => section.sound.holdCallouts = checked
    }
    SettingErrorLabel {
        objectName: "holdCalloutsError"
        failure: section.sound.saveFailure
        place: "holdCallouts"
    }
    FormSwitch {
        objectName: "haptics"
        text: "Haptics"
        checked: section.sound.hapticsEnabled
        onToggled: checked => section.sound.hapticsEnabled = checked
    }
    SettingErrorLabel {
        objectName: "hapticsError"
        failure: section.sound.saveFailure
        place: "hapticsEnabled"
    }
    // What shows above is what sessions use: a choice made for this run says it is not kept.
    SaveErrorLabel {
        objectName: "soundNotKept"
        text: section.sound.notKept
    }
    Label {
        objectName: "soundAlsoSaved"
        visible: text.length > 0
        Layout.fillWidth: true
        text: section.sound.alsoSaved
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Material.secondaryTextColor
    }

    // Voice packs on this computer: where they live, adding one from a folder, removing the chosen one.
    Label {
        objectName: "voiceFolder"
        Layout.fillWidth: true
        // The examples on lines of their own, so that no name breaks at one of its dashes.
        text: "A voice pack is a folder with one recording for each sentence the app speaks, named "
              + "after the sentence: its words in lower case, joined by dashes, as an .mp3, .m4a, .wav, "
              + ".aac or .aiff file. For example:\nbreathe-in.mp3 for “Breathe in”\n"
              + "1-minute-30.wav for “1 minute 30”\nVoice packs are kept in " + section.sound.voiceFolder
        textFormat: Text.PlainText
        // Between words, and inside the path only where it is longer than a line.
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Material.secondaryTextColor
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Button {
            id: importButton
            objectName: "importVoice"
            // One import at a time; the pack it writes into is not removed meanwhile.
            enabled: !section.sound.importing
            text: "Import voice pack…"
            onClicked: folderDialog.open()
        }
        Button {
            objectName: "removeVoice"
            visible: section.sound.recordedVoices.length > 0
            enabled: !section.sound.importing
            text: "Remove “" + section.sound.selectedVoice + "”…"
            onClicked: removeDialogComponent.createObject(section).open()
        }
    }
    VoicePackImportRow {
        id: importRow
        visible: section.sound.importing
        status: section.sound.importStatus
        progress: section.sound.importProgress
        onCancelled: section.sound.cancelImport()
        // The keys that were on Cancel go back to the Import button, once it is enabled again.
        onVisibleChanged: {
            if (!visible && cancelButton.focus && section.sound && !section.sound.importing)
                Qt.callLater(() => { if (importButton.visible) importButton.forceActiveFocus() })
        }
    }
    Label {
        objectName: "packMessage"
        visible: text !== ""
        Layout.fillWidth: true
        text: section.sound.packMessage
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    DesktopFileDialog {
        id: folderDialog
        objectName: "voicePackDialog"
        kind: DesktopFileDialog.Folder
        title: "Import voice pack"
        transientParent: section.Window.window
        folder: section.sound.importFolder
        onAccepted: {
            section.sound.importVoice(selectedFile)
            // The Import button the keys would go back to waits for the import: they go to Cancel.
            if (section.sound.importing) importRow.cancelButton.forceActiveFocus()
        }
    }
    // Made when asked for, so a closed dialog lays nothing out.
    Component {
        id: removeDialogComponent
        ModalDialog {
            id: removeDialog
            objectName: "removeVoiceDialog"
            onClosed: destroy()
            title: "Remove the voice “" + section.sound.selectedVoice + "”?"
            Label {
                width: removeDialog.availableWidth
                text: "Its recordings are deleted from this computer."
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Material.secondaryTextColor
            }
            footer: DialogButtonBox {
                Button {
                    objectName: "confirmRemoveVoice"
                    text: "Remove"
                    flat: true
                    Material.foreground: Material.color(Material.Red)
                    DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                    onClicked: {
                        section.sound.removeVoice(section.sound.selectedVoice)
                        removeDialog.close()
                    }
                }
                Button {
                    text: "Cancel"
                    flat: true
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                }
            }
        }
    }
}
