/*
 * Turns each control's change into a write to the profile store and reports what is in use, what
 * was kept and what was refused. The setters all go through edit, and the store's audioChanged
 * signal then refreshes the sample player and the properties. Installed pack names are cached in
 * recordedVoices_, which reload renews after an import outcome or a removal attempt. The import
 * object is shared between sections and outlives them, so its outcome is taken once, either on its
 * finished signal or when the next section is constructed.
 */
#include "VentaroUI/SoundSettingsModel.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {

// The switches a session's sound toggles change for this run, as the section names them.
struct Switch {
    // A pointer to member lets one loop read the same switch from several settings objects.
    bool AudioSettings::*setting;
    const char* name;
};
// Volumes and the voice choice are not listed, so the "not kept" and "also saved" texts do not
// mention them.
constexpr Switch switches[] = {
    {&AudioSettings::voiceEnabled, "voice instructions"}, {&AudioSettings::musicEnabled, "background music"},
    {&AudioSettings::countdownTones, "countdown tones"},  {&AudioSettings::holdCallouts, "hold time callouts"},
    {&AudioSettings::hapticsEnabled, "haptics"},
};

// "background music off, haptics on": each switch that differs between the two, as it is in the
// first; only those the edit left alone (unchanged between before and after).
QString differences(const AudioSettings& shown, const AudioSettings& other, const AudioSettings& before,
                    const AudioSettings& after) {
    QStringList found;
    // A switch flipped by the edit itself has different before and after values and is skipped. If
    // music was muted for this run and the user now turns haptics off, music is off both before
    // and after and is reported, while haptics is not.
    for (const Switch& each : switches)
        if (shown.*each.setting != other.*each.setting && before.*each.setting == after.*each.setting)
            found << QString::fromLatin1(each.name) + (shown.*each.setting ? QStringLiteral(" on") : QStringLiteral(" off"));
    return found.join(QStringLiteral(", "));
}

}  // namespace

SoundSettingsModel::SoundSettingsModel(ProfileStore& store, const CueDriverContext& sound,
                                       VoicePackImport& packImport, QString footer, QObject* parent)
    : QObject(parent), store_(store), sound_(sound), voices_(sound.voices), packImport_(packImport),
      footer_(std::move(footer)) {
    // This section is the receiver, so Qt drops the connection when the section is destroyed while
    // the store lives on.
    connect(&store_, &ProfileStore::audioChanged, this, [this] {
        // A sample that is playing follows volume and voice changes at once.
        if (preview_) preview_->setSettings(store_.audio());
        emit settingsChanged();
        emit notKeptChanged();
    });
    // The text of notKept leaves out a reason that the save failure already shows, so it has to be
    // read again when that failure changes.
    connect(&saveFailure_, &SaveFailureText::textChanged, this, &SoundSettingsModel::notKeptChanged);
    connect(&packImport_, &VoicePackImport::progressed, this, &SoundSettingsModel::importChanged);
    connect(&packImport_, &VoicePackImport::finished, this, &SoundSettingsModel::showImportOutcome);
    // An import that ended while no section was shown says so in the next one.
    showImportOutcome();
}

SoundSettingsModel::~SoundSettingsModel() = default;

void SoundSettingsModel::edit(const char* setting, const std::function<void(AudioSettings&)>& change) {
    // Copies, because the write below changes the store and the comparison needs the values from
    // before it.
    const AudioSettings before = store_.audio();
    const AudioSettings keptBefore = store_.keptAudio();
    // The setting's name becomes the place of a failure, by which the section knows the row that
    // shows it.
    saveFailure_.takeWrite(store_, [&] { store_.editAudio(change); }, QString::fromLatin1(setting));
    // A write keeps every setting in use, also those chosen for this run before: it says so.
    const QString kept = differences(store_.keptAudio(), keptBefore, before, store_.audio());
    // After a refused write the kept settings are as before, so no difference is found and an
    // earlier "Also saved" text is cleared.
    const QString alsoSaved = kept.isEmpty() ? QString() : QStringLiteral("Also saved: ") + kept + QStringLiteral(", chosen for this run before.");
    if (alsoSaved == alsoSaved_) return;
    alsoSaved_ = alsoSaved;
    emit alsoSavedChanged();
}

QString SoundSettingsModel::notKept() const {
    const AudioSettings& inUse = store_.audio();
    // Passing the same settings as before and after switches the edit filter off: every listed
    // switch that differs from its kept value is named.
    const QString settings = differences(inUse, store_.keptAudio(), inUse, inUse);
    if (settings.isEmpty()) return {};
    QString text = QStringLiteral("In use for this run, not kept: ") + settings + QStringLiteral(".");
    // The reason once: a refused change of this section says it beside it already.
    const QString& reason = store_.audioNotKeptReason();
    if (!reason.isEmpty() && reason != saveFailure_.text()) text += QStringLiteral(" ") + reason;
    return text;
}

// The name given to edit must match the Q_PROPERTY that the control writes, since a failure is
// placed by it. A new setter needs its own property's name here.
void SoundSettingsModel::setVoiceEnabled(bool on) { edit("voiceEnabled", [on](AudioSettings& a) { a.voiceEnabled = on; }); }
void SoundSettingsModel::setSpeechVolume(double volume) {
    edit("speechVolume", [volume](AudioSettings& a) { a.speechVolume = volume; });
}
void SoundSettingsModel::setMusicEnabled(bool on) { edit("musicEnabled", [on](AudioSettings& a) { a.musicEnabled = on; }); }
void SoundSettingsModel::setMusicVolume(double volume) {
    edit("musicVolume", [volume](AudioSettings& a) { a.musicVolume = volume; });
}
void SoundSettingsModel::setCountdownTones(bool on) {
    edit("countdownTones", [on](AudioSettings& a) { a.countdownTones = on; });
}
void SoundSettingsModel::setHoldCallouts(bool on) { edit("holdCallouts", [on](AudioSettings& a) { a.holdCallouts = on; }); }
void SoundSettingsModel::setHapticsEnabled(bool on) {
    edit("hapticsEnabled", [on](AudioSettings& a) { a.hapticsEnabled = on; });
}

QString SoundSettingsModel::selectedVoice() const {
    // The fallback is for display and writes nothing. It reads the list from the last reload, so
    // it is empty until packs have been listed.
    if (const auto voice = voices_.resolvedVoice(store_.audio())) return QString::fromStdString(*voice);
    return recordedVoices_.isEmpty() ? QString() : recordedVoices_.constFirst();
}

void SoundSettingsModel::chooseVoice(const QString& name) {
    const std::string pack = name.toStdString();
    // The place is the property selectedVoice, although the field it changes is voicePack.
    edit("selectedVoice", [&pack](AudioSettings& a) { a.voicePack = pack; });
    // Plays with the settings in the store after the write, so a refused choice is not the voice
    // heard.
    playSample();
}

QString SoundSettingsModel::voiceFolder() const {
    return qtPath(voices_.directory());
}

// The constructor gets here only when an import outcome is waiting; otherwise the packs stay
// unlisted until the screen calls this.
void SoundSettingsModel::reload() {
    QStringList names;
    for (const std::string& voice : voices_.voices()) names.append(QString::fromStdString(voice));
    if (names != recordedVoices_) {
        recordedVoices_ = names;
        emit recordedVoicesChanged();
        emit settingsChanged();  // the selection falls back on the list
    }
    if (recordedVoices_.isEmpty()) return;
    // Only the system choice is reset. The name of a pack that is not installed stays stored until
    // the user picks another. Going through edit places a refusal at the voice control.
    if (store_.audio().voicePack == AudioSettings::systemVoice) edit("selectedVoice", [](AudioSettings& a) { a.voicePack.reset(); });
}

void SoundSettingsModel::playSample() {
    play(SessionCue::speak(std::string(sampleLine)));
}

void SoundSettingsModel::play(const SessionCue& cue) {
    // Made on the first sample; later samples reuse it, and the audioChanged handler keeps it up
    // to date between them.
    if (!preview_) preview_ = std::make_unique<SessionAudio>(sound_.audio, sound_.clock, voices_, store_.audio());
    preview_->setSettings(store_.audio());
    preview_->play(cue);
}

void SoundSettingsModel::importVoice(const QUrl& folder) {
    // Read before the start, so that a refusal can name the import already under way instead of
    // the folder just chosen.
    const QString running = QString::fromStdString(packImport_.voice());
    if (!packImport_.start(filesystemPath(folder.toLocalFile()))) {
        setPackMessage(QStringLiteral("Could not add the voice: “%1” is still being imported.").arg(running));
        return;
    }
    // Clears the previous outcome, so the message stays empty while the new import runs.
    setPackMessage({});
    emit importChanged();
}

void SoundSettingsModel::cancelImport() { packImport_.cancel(); }

QString SoundSettingsModel::importStatus() const {
    if (!packImport_.isRunning()) return {};
    const std::uint64_t total = packImport_.total();
    // Capped at the total so the percentage cannot pass 100. Normally it multiplies first: 450 of
    // 1000 gives 45000 / 1000 = 45. For a total so large that a hundredfold would overflow 64
    // bits, it divides by a hundredth of the total instead.
    const std::uint64_t copied = std::min(packImport_.copied(), total);
    // Whole percents, rounded down: 100 only once all is copied.
    const std::uint64_t percent = total == 0 ? 0
                                  : total <= UINT64_MAX / 100 ? copied * 100 / total
                                                              : copied / (total / 100);
    // The no-break space keeps the number and its percent sign on one line.
    return QStringLiteral("Importing “%1”… %2\u00A0%")
        .arg(QString::fromStdString(packImport_.voice()))
        .arg(percent);
}

double SoundSettingsModel::importProgress() const {
    const std::uint64_t total = packImport_.total();
    // A total of zero would divide by zero, so the progress stays at 0 until there is one.
    if (!packImport_.isRunning() || total == 0) return 0;
    return static_cast<double>(packImport_.copied()) / static_cast<double>(total);
}

void SoundSettingsModel::showImportOutcome() {
    // Taking the outcome also removes it, so it is announced once. Without one, as in most
    // constructions, nothing is changed or emitted.
    const std::optional<VoicePackImport::Outcome> outcome = packImport_.takeOutcome();
    if (!outcome) return;
    const QString voice = QString::fromStdString(outcome->voice);
    // The order of the cases matters: cancellation is told apart from an error first, and the
    // result is read only after it is known to exist.
    if (outcome->cancelled()) {
        setPackMessage(QStringLiteral("Cancelled the import of “%1”.").arg(voice));
    } else if (!outcome->result) {
        setPackMessage(QStringLiteral("Could not add the voice: ") + QString::fromStdString(outcome->error));
    } else if (outcome->result->copied == 0) {
        setPackMessage(QStringLiteral("No recordings of the voice script's lines in that folder."));
    } else {
        const int copied = outcome->result->copied;
        setPackMessage(QStringLiteral("Added the voice “%1” with %2 %3.")
                           .arg(voice)
                           .arg(copied)
                           .arg(copied == 1 ? QStringLiteral("recording") : QStringLiteral("recordings")));
    }
    // Tells the section that the import is over before the pack list is read again, which brings
    // in the new pack.
    emit importChanged();
    reload();
}

void SoundSettingsModel::removeVoice(const QString& name) {
    // The import may be writing into that very pack.
    if (packImport_.isRunning()) {
        setPackMessage(QStringLiteral("Could not remove the voice: “%1” is still being imported.")
                           .arg(QString::fromStdString(packImport_.voice())));
        return;
    }
    try {
        // Throws for a name that is not a plain pack name, such as "../Clara"; the reason then
        // becomes the message.
        voices_.remove(name.toStdString());
        setPackMessage(QStringLiteral("Removed the voice “%1”.").arg(name));
    } catch (const std::exception& error) {
        setPackMessage(QStringLiteral("Could not remove the voice: ") + QString::fromUtf8(error.what()));
    }
    // Runs after a failure too, so the list shows what is really installed.
    reload();
}

// Emits on every call, also when the text is unchanged or cleared.
void SoundSettingsModel::setPackMessage(QString message) {
    packMessage_ = std::move(message);
    emit packMessageChanged();
}

}  // namespace ventaro
