/*
 * Keeps one pointer to the instance made last, which QML's singleton factory and C++ models both
 * read.
 */
#include "Pneumora/App/ScreenServices.h"

#include <QJSEngine>

#include "Pneumora/App/Haptics.h"

namespace ventaro {
namespace {

ScreenServices* latest = nullptr;

}  // namespace

ScreenServices::ScreenServices(Parts parts, QObject* parent)
    : QObject(parent), parts_(parts), voicePackImport_(parts.cues.voices) {
    latest = this;
}

ScreenServices::~ScreenServices() {
    // An older instance destroyed after a newer one was made must leave the newer one in place.
    if (latest == this) latest = nullptr;
}

ScreenServices* ScreenServices::create(QQmlEngine*, QJSEngine*) {
    // The app owns it; no engine may delete it.
    if (latest != nullptr) QJSEngine::setObjectOwnership(latest, QJSEngine::CppOwnership);
    return latest;
}

ScreenServices* ScreenServices::current() {
    return latest;
}

void ScreenServices::play(Haptic haptic) const {
    // The setting is asked at each call, not kept.
    if (Haptics::isEnabled()) parts_.haptics.play(haptic);
}

}  // namespace ventaro
