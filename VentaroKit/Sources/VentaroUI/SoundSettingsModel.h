#pragma once

// The sound and haptics settings of sessions, as one form section edits them: every control
// writes straight into the profile store's sound settings. Lists the installed voice packs (and
// lets the user add one from a folder or remove one), and speaks a sample line in the chosen voice
// through a session audio made on the first sample and kept while the section lives. An import
// runs on while the section is gone; a section shows the running one's progress and, once, how the
// last one ended.

#include <memory>

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/ApneaCuePlanner.h"
#include "VentaroSessions/CueDriverContext.h"
#include "VentaroSessions/SessionAudio.h"
#include "VentaroSessions/VoicePackImport.h"
#include "VentaroStorage/ProfileStore.h"
#include "VentaroUI/SaveFailureText.h"

namespace ventaro {

class SoundSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen that shows the section makes it.")
    Q_PROPERTY(QString footer READ footer CONSTANT)
    Q_PROPERTY(bool voiceEnabled READ voiceEnabled WRITE setVoiceEnabled NOTIFY settingsChanged)
    Q_PROPERTY(double speechVolume READ speechVolume WRITE setSpeechVolume NOTIFY settingsChanged)
    Q_PROPERTY(bool musicEnabled READ musicEnabled WRITE setMusicEnabled NOTIFY settingsChanged)
    Q_PROPERTY(double musicVolume READ musicVolume WRITE setMusicVolume NOTIFY settingsChanged)
    Q_PROPERTY(bool countdownTones READ countdownTones WRITE setCountdownTones NOTIFY settingsChanged)
    Q_PROPERTY(bool holdCallouts READ holdCallouts WRITE setHoldCallouts NOTIFY settingsChanged)
    Q_PROPERTY(bool hapticsEnabled READ hapticsEnabled WRITE setHapticsEnabled NOTIFY settingsChanged)
    Q_PROPERTY(QStringList recordedVoices READ recordedVoices NOTIFY recordedVoicesChanged)
    Q_PROPERTY(QString selectedVoice READ selectedVoice WRITE chooseVoice NOTIFY settingsChanged)
    Q_PROPERTY(QString voiceFolder READ voiceFolder CONSTANT)
    // Where the folder dialog of "Import voice pack…" starts: the home folder, not the folder the
    // app happens to run in.
    Q_PROPERTY(QUrl importFolder READ importFolder CONSTANT)
    Q_PROPERTY(QString packMessage READ packMessage NOTIFY packMessageChanged)
    // A voice pack import under way: "Importing “Clara”… 45 %", and its progress from 0 to 1.
    Q_PROPERTY(bool importing READ importing NOTIFY importChanged)
    Q_PROPERTY(QString importStatus READ importStatus NOTIFY importChanged)
    Q_PROPERTY(double importProgress READ importProgress NOTIFY importChanged)
    // Why the last change could not be saved (the control shows the stored value again), and its
    // place: the name of the property that control writes; empty after one that was saved.
    Q_PROPERTY(ventaro::SaveFailureText* saveFailure READ saveFailure CONSTANT)
    // The switches in use that are not kept (a choice made for this run could not be saved) and
    // why; empty while all is kept.
    Q_PROPERTY(QString notKept READ notKept NOTIFY notKeptChanged)
    // What the last change kept besides itself: choices made for this run that had not been kept.
    Q_PROPERTY(QString alsoSaved READ alsoSaved NOTIFY alsoSavedChanged)

public:
    // The sample spoken by "Play sample" and on choosing a voice.
    static constexpr std::string_view sampleLine = ApneaCuePlanner::breatheUpLine;

    // The store, the sound context and the import must outlive the section.
    SoundSettingsModel(ProfileStore& store, const CueDriverContext& sound, VoicePackImport& packImport,
                       QString footer, QObject* parent = nullptr);
    ~SoundSettingsModel() override;

    QString footer() const { return footer_; }
    bool voiceEnabled() const { return store_.audio().voiceEnabled; }
    double speechVolume() const { return store_.audio().speechVolume; }
    bool musicEnabled() const { return store_.audio().musicEnabled; }
    double musicVolume() const { return store_.audio().musicVolume; }
    bool countdownTones() const { return store_.audio().countdownTones; }
    bool holdCallouts() const { return store_.audio().holdCallouts; }
    bool hapticsEnabled() const { return store_.audio().hapticsEnabled; }
    void setVoiceEnabled(bool on);
    void setSpeechVolume(double volume);
    void setMusicEnabled(bool on);
    void setMusicVolume(double volume);
    void setCountdownTones(bool on);
    void setHoldCallouts(bool on);
    void setHapticsEnabled(bool on);

    QStringList recordedVoices() const { return recordedVoices_; }
    // The pack that speaks with the stored settings, else the first installed pack, else empty.
    QString selectedVoice() const;
    // Stores the pack, then speaks the sample in it.
    void chooseVoice(const QString& name);

    // Where the user's voice packs live, for the section to say.
    QString voiceFolder() const;
    static QUrl importFolder() { return QUrl::fromLocalFile(QDir::homePath()); }
    // The outcome of the last import or removal, empty before and while an import runs.
    QString packMessage() const { return packMessage_; }
    bool importing() const { return packImport_.isRunning(); }
    QString importStatus() const;
    double importProgress() const;
    SaveFailureText* saveFailure() { return &saveFailure_; }
    QString notKept() const;
    QString alsoSaved() const { return alsoSaved_; }

    // Lists the installed packs again; with packs installed, a stored "system" choice is cleared.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void playSample();
    // A folder of recordings named by the voice script's lines becomes a pack named after it. The
    // copy runs off the main thread; its end says how it went in packMessage. One at a time.
    Q_INVOKABLE void importVoice(const QUrl& folder);
    // Stops the import's copy; the packs stay as they were.
    Q_INVOKABLE void cancelImport();
    Q_INVOKABLE void removeVoice(const QString& name);

    // The sample player, absent before the first sample.
    SessionAudio* preview() const { return preview_.get(); }

signals:
    void settingsChanged();
    void recordedVoicesChanged();
    void packMessageChanged();
    void importChanged();
    void alsoSavedChanged();
    void notKeptChanged();

private:
    // A change made through the control of that property.
    void edit(const char* setting, const std::function<void(AudioSettings&)>& change);
    void play(const SessionCue& cue);
    void setPackMessage(QString message);
    void showImportOutcome();

    ProfileStore& store_;
    const CueDriverContext& sound_;
    VoiceLibrary voices_;  // the sound context's packs, which import and removal change
    VoicePackImport& packImport_;
    QString footer_;
    QStringList recordedVoices_;
    std::unique_ptr<SessionAudio> preview_;
    QString packMessage_;
    SaveFailureText saveFailure_;
    QString alsoSaved_;
};

}  // namespace ventaro
