/*
 * Holds the navigation requests and announces them by signal: tab and category go through
 * assignIfChanged, while training is stored and announced unconditionally.
 */
#include "Pneumora/AppRouter.h"

#include "VentaroPlatform/AssignIfChanged.h"

namespace ventaro {

AppRouter::AppRouter(QObject* parent) : QObject(parent) {}

void AppRouter::setTab(AppTab tab) { assignIfChanged(tab_, tab, this, &AppRouter::tabChanged); }

void AppRouter::setTraining(std::optional<TrainingStart> training) {
    training_ = std::move(training);
    emit trainingChanged();
}

void AppRouter::setCategory(std::optional<std::string> category) {
    assignIfChanged(category_, std::move(category), this, &AppRouter::categoryChanged);
}

void AppRouter::open(std::string category) {
    // The category is stored before the tab changes, so a handler of tabChanged already finds it
    // in category().
    setCategory(std::move(category));
    setTab(AppTab::sports);
}

QString AppRouter::tabName() const { return QString::fromUtf8(rawValue(tab_)); }

void AppRouter::setTabName(const QString& name) {
    if (const auto tab = fromRaw<AppTab>(name.toStdString())) setTab(*tab);
}

}  // namespace ventaro
