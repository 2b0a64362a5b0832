#pragma once

// The process-wide haptics switch that every session screen checks before it plays haptic
// feedback. It mirrors the user's setting in the profile. Main thread only.

#include <QObject>

#include "VentaroStorage/ProfileStore.h"

namespace ventaro::Haptics {

// On until the profile says otherwise.
bool isEnabled();
void setEnabled(bool enabled);

// Takes the profile's setting now and at every change, for as long as context lives.
void follow(const ProfileStore& profile, const QObject& context);

}  // namespace ventaro::Haptics
