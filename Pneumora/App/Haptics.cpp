/*
 * Holds one unlocked flag for the process; follow() copies the profile's setting into it, first at
 * once and then at each audio change.
 */
#include "Pneumora/App/Haptics.h"

namespace ventaro::Haptics {
namespace {
bool enabled = true;
}  // namespace

bool isEnabled() { return enabled; }

void setEnabled(bool on) { enabled = on; }

void follow(const ProfileStore& profile, const QObject& context) {
    setEnabled(profile.audio().hapticsEnabled);
    QObject::connect(&profile, &ProfileStore::audioChanged, &context,
                     [&profile] { setEnabled(profile.audio().hapticsEnabled); });
}

}  // namespace ventaro::Haptics
