#include "Pneumora/App/ScreenServices.h"

#include <QJSEngine>

#include "Pneumora/App/Haptics.h"

namespace ventaro {
namespace {

ScreenServices* current = nullptr;

}  // namespace

ScreenServices::ScreenServices(Parts parts, QObject* parent) : QObject(parent), parts_(parts) { current = this; }

ScreenServices::~ScreenServices() {
    if (current == this) current = nullptr;
}

ScreenServices* ScreenServices::create(QQmlEngine*, QJSEngine*) {
    // The app owns it; no engine may delete it.
    if (current != nullptr) QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
    return current;
}

void ScreenServices::play(Haptic haptic) const {
    if (Haptics::isEnabled()) parts_.haptics.play(haptic);
}

}  // namespace ventaro
