#pragma once

// The session sound toggles: voice, music, countdown tones, optionally the hold-time callouts, and
// haptics, each flipping its setting in the profile store, which saves it at once. Follows the
// store, so a change made elsewhere shows here straight away. A toggle acts on the running session
// also when the store cannot save it; the row then says why the choice could not be kept.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroStorage/ProfileStore.h"
#include "VentaroUI/SaveFailureText.h"

namespace ventaro {

class SoundToggleModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::ProfileStore* profile READ profile WRITE setProfile NOTIFY profileChanged)
    Q_PROPERTY(bool includeCallouts READ includeCallouts WRITE setIncludeCallouts NOTIFY buttonsChanged)
    // In row order, maps with "key", "name", "glyph", "on", "help" and "accessibleValue".
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)
    Q_PROPERTY(ventaro::SaveFailureText* saveFailure READ saveFailure CONSTANT)

public:
    using QObject::QObject;

    ProfileStore* profile() const { return profile_; }
    void setProfile(ProfileStore* profile);
    bool includeCallouts() const { return includeCallouts_; }
    void setIncludeCallouts(bool include);
    QVariantList buttons() const;
    SaveFailureText* saveFailure() { return &saveFailure_; }

    // Flips the setting of the button with the key; an unknown key or no store changes nothing.
    Q_INVOKABLE void toggle(const QString& key);

signals:
    void profileChanged();
    void buttonsChanged();

private:
    QPointer<ProfileStore> profile_;
    QMetaObject::Connection audioConnection_;
    bool includeCallouts_ = false;
    SaveFailureText saveFailure_;
};

}  // namespace ventaro
