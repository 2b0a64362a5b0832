#pragma once

// The profile form: the body data the lung test compares against, the default level, the sound
// settings section and the lung values expected for the profile. Every edit goes straight into
// the profile store; the form keeps nothing of its own.

#include <functional>
#include <memory>

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/ScreenServices.h"
#include "VentaroUI/SaveFailureText.h"
#include "VentaroUI/SoundSettingsModel.h"

namespace ventaro {

class ProfileScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::ScreenServices* services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(QStringList sexOptions READ sexOptions CONSTANT)
    Q_PROPERTY(int sexIndex READ sexIndex WRITE setSexIndex NOTIFY profileChanged)
    // The birth date shown, as numbers (month 1 to 12): a date handed to QML becomes UTC midnight,
    // which reads as the day before west of UTC.
    Q_PROPERTY(int birthDay READ birthDay NOTIFY profileChanged)
    Q_PROPERTY(int birthMonth READ birthMonth NOTIFY profileChanged)
    Q_PROPERTY(int birthYear READ birthYear NOTIFY profileChanged)
    Q_PROPERTY(int daysInBirthMonth READ daysInBirthMonth NOTIFY profileChanged)
    // The years offered: 1900 to this year.
    Q_PROPERTY(int firstBirthYear READ firstBirthYear CONSTANT)
    Q_PROPERTY(int lastBirthYear READ lastBirthYear NOTIFY servicesChanged)
    Q_PROPERTY(QString heightText READ heightText NOTIFY profileChanged)
    Q_PROPERTY(QStringList levelOptions READ levelOptions CONSTANT)
    Q_PROPERTY(int levelIndex READ levelIndex WRITE setLevelIndex NOTIFY levelChanged)
    Q_PROPERTY(QVariantList expectedValues READ expectedValues NOTIFY profileChanged)
    Q_PROPERTY(ventaro::SoundSettingsModel* sound READ sound NOTIFY servicesChanged)
    // Why the last change of the body data, or of the level, could not be saved (the control shows
    // the stored value again); empty after one that was saved. The body data's names the field
    // changed: "sex", "birthDate" or "height".
    Q_PROPERTY(ventaro::SaveFailureText* profileFailure READ profileFailure CONSTANT)
    Q_PROPERTY(ventaro::SaveFailureText* levelFailure READ levelFailure CONSTANT)

public:
    static constexpr std::string_view soundFooter =
        "Choosing a voice plays a sample. The music is a calm sound generated on this computer. Countdown "
        "tones play in the last 3 seconds of phases of 5 seconds or more. If the trainer disconnects during a "
        "session, a warning tone plays every 15 seconds until it is back. The sound buttons in the player "
        "switch these at any time, also during a session.";

    explicit ProfileScreenModel(QObject* parent = nullptr);
    ~ProfileScreenModel() override;

    ScreenServices* services() const { return services_; }
    void setServices(ScreenServices* services);

    static QStringList sexOptions();  // "Male", "Female", "Not specified"
    int sexIndex() const;
    void setSexIndex(int index);

    // The stored birth date, or the day 40 years before today while none is stored (not stored).
    QDate birthDate() const;
    // Stores the day, at noon local time so that no time zone moves it to another day.
    void setBirthDate(const QDate& day);
    int birthDay() const { return birthDate().day(); }
    int birthMonth() const { return birthDate().month(); }
    int birthYear() const { return birthDate().year(); }
    int daysInBirthMonth() const { return birthDate().daysInMonth(); }
    static int firstBirthYear() { return 1900; }
    int lastBirthYear() const;
    // A pick of the day picker: a day past the month's end is its last day.
    Q_INVOKABLE void pickBirthDate(int year, int month, int day);

    // The height as a plain number in the user's locale; empty while none is stored.
    QString heightText() const;
    // Empty text clears the height; a number in the user's locale is stored as typed, with no range
    // enforced; anything else keeps the stored height. True when the text was taken.
    Q_INVOKABLE bool setHeightText(const QString& text);

    static QStringList levelOptions();  // "Beginner", "Intermediate", "Expert"
    int levelIndex() const;
    void setLevelIndex(int index);

    // "Lung capacity", "Breath-in strength", "Breath-out strength": label and value.
    QVariantList expectedValues() const;

    SoundSettingsModel* sound() const { return sound_.get(); }

    SaveFailureText* profileFailure() { return &profileFailure_; }
    SaveFailureText* levelFailure() { return &levelFailure_; }

signals:
    void servicesChanged();
    void profileChanged();
    void levelChanged();

private:
    void editProfile(const char* field, const std::function<void(UserProfile&)>& change);

    ScreenServices* services_ = nullptr;
    std::unique_ptr<SoundSettingsModel> sound_;
    QMetaObject::Connection profileWatch_;
    QMetaObject::Connection levelWatch_;
    SaveFailureText profileFailure_;
    SaveFailureText levelFailure_;
};

}  // namespace ventaro
