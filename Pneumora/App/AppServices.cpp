/*
 * Keeps a pointer to the latest instance, which create() hands to QML, or null when there is none.
 */
#include "Pneumora/App/AppServices.h"

#include <QJSEngine>

namespace ventaro {
namespace {

AppServices* current = nullptr;

}  // namespace

AppServices::AppServices(AppRouter& router, HistoryStore& history, TrainingServices& sessions, QObject* parent)
    : QObject(parent), router_(router), history_(history), sessions_(sessions) {
    current = this;
}

AppServices::~AppServices() {
    // A newer instance may have taken the place; the end of an older one must not clear it.
    if (current == this) current = nullptr;
}

AppServices* AppServices::create(QQmlEngine*, QJSEngine*) {
    if (current != nullptr) QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
    return current;
}

}  // namespace ventaro
