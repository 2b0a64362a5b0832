#pragma once

// The user's settings, each kept as compact JSON in a defaults suite under "ventaro." and its
// name: the body data, the preselected level, the pinned categories, the chosen focus per category
// and the sound settings. The app, the start-today intent and the widget each build their own
// store on the shared app-group suite; a store reads the suite only when it is created.
//
// Every assignment writes its entry at once, also when the value is unchanged, but notifies only
// a real change; an in-place edit always notifies. A missing or unreadable entry gives the default
// of that setting alone. A write the suite refuses throws nothing: the setting goes back to the
// value the suite keeps (and notifies) and saveFailed gives the reason, so nobody is shown a value
// that a restart would lose, but for a sound change made for this run: the sound settings in use
// may then differ from the kept ones until a later sound write keeps them all. An unencodable
// value (a non-finite height or volume) removes its entry, so the next store starts from the
// default.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QString>

#include "VentaroCore/AudioSettings.h"
#include "VentaroCore/TrainingLevel.h"
#include "VentaroCore/UserProfile.h"
#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class ProfileStore final : public QObject {
    Q_OBJECT
    Q_PROPERTY(ventaro::UserProfile profile READ profile WRITE setProfile NOTIFY profileChanged)
    Q_PROPERTY(ventaro::TrainingLevel level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(std::vector<std::string> pinnedCategories READ pinnedCategories WRITE setPinnedCategories
                   NOTIFY pinnedCategoriesChanged)
    Q_PROPERTY(ventaro::ProfileStore::FocusMap focusByCategory READ focusByCategory WRITE setFocusByCategory
                   NOTIFY focusByCategoryChanged)
    Q_PROPERTY(ventaro::AudioSettings audio READ audio WRITE setAudio NOTIFY audioChanged)

public:
    using FocusMap = std::map<std::string, std::string>;  // category id → focus id

    static constexpr std::string_view keyPrefix = "ventaro.";
    static constexpr std::string_view defaultPinnedCategory = "freediving";

    // The suite must outlive the store. Loads the five settings; writes nothing, never fails.
    explicit ProfileStore(Defaults& defaults, QObject* parent = nullptr);

    const UserProfile& profile() const { return profile_; }
    TrainingLevel level() const { return level_; }
    const std::vector<std::string>& pinnedCategories() const { return pinnedCategories_; }
    const FocusMap& focusByCategory() const { return focusByCategory_; }
    const AudioSettings& audio() const { return audio_; }
    // The sound settings the suite keeps (what a restart reads), and why the ones in use are not
    // kept: the reason the last sound write was refused, empty once one is kept.
    const AudioSettings& keptAudio() const { return keptAudio_; }
    const QString& audioNotKeptReason() const { return audioNotKeptReason_; }

    void setProfile(UserProfile profile);
    void setLevel(TrainingLevel level);
    void setPinnedCategories(std::vector<std::string> categories);
    void setFocusByCategory(FocusMap focus);
    void setAudio(AudioSettings audio);

    // In-place changes, as an editor bound to one field makes them: saved and notified even when
    // the change leaves the value as it was.
    void editProfile(const std::function<void(UserProfile&)>& change);
    void editFocusByCategory(const std::function<void(FocusMap&)>& change);
    // A refused sound edit puts back the kept value of each setting it changed; a setting changed
    // for this run before stays in use.
    void editAudio(const std::function<void(AudioSettings&)>& change);
    // An in-place edit from a control that acts at once (a sound toggle of a running session): the
    // change holds for the rest of this run also when the suite refuses it (saveFailed says why),
    // so the session sounds as the user asked; a restart reads what the suite keeps.
    void editAudioForThisRun(const std::function<void(AudioSettings&)>& change);

    bool isPinned(std::string_view categoryID) const;
    // Removes the first occurrence of the id, or appends it when it is not pinned; always notifies.
    void togglePin(const std::string& categoryID);

signals:
    void profileChanged();
    void levelChanged();
    void pinnedCategoriesChanged();
    void focusByCategoryChanged();
    void audioChanged();
    // The suite refused a write, e.g. "Could not save the settings file: No space left on device".
    void saveFailed(const QString& reason);

private:
    // Each false when the suite refused the write (saveFailed has said why).
    bool saveProfile();
    bool saveLevel();
    bool savePinnedCategories();
    bool saveFocusByCategory();
    bool saveAudio();
    bool reported(const std::optional<std::string>& failure);

    Defaults& defaults_;
    UserProfile profile_;
    TrainingLevel level_;
    std::vector<std::string> pinnedCategories_;
    FocusMap focusByCategory_;
    AudioSettings audio_;
    AudioSettings keptAudio_;
    QString audioNotKeptReason_;
};

}  // namespace ventaro
