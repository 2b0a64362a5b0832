/*
 * Holds the navigation state and signals its changes. The setters by name and by place first look
 * for a matching tab and then go through setTab(), so a value that matches none never reaches the
 * state.
 */
#include "Pneumora/App/AppRouter.h"

#include <algorithm>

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
    // The request is stored before the tab changes, so whoever reacts to tabChanged already finds
    // the category in place.
    setCategory(std::move(category));
    setTab(AppTab::sports);
}

QString AppRouter::tabName() const { return QString::fromUtf8(rawValue(tab_)); }

void AppRouter::setTabName(const QString& name) {
    if (const auto tab = fromRaw<AppTab>(name.toStdString())) setTab(*tab);
}

int AppRouter::tabIndex() const {
    constexpr auto tabs = allCases<AppTab>();
    // The distance from the front is the place, counted from 0: sports, the third tab, gives 2.
    return static_cast<int>(std::find(tabs.begin(), tabs.end(), tab_) - tabs.begin());
}

void AppRouter::setTabIndex(int index) {
    constexpr auto tabs = allCases<AppTab>();
    if (index >= 0 && static_cast<std::size_t>(index) < tabs.size()) setTab(tabs[static_cast<std::size_t>(index)]);
}

QString AppRouter::trainingName() const {
    return training_ ? QString::fromStdString(training_->exercise.name) : QString();
}

}  // namespace ventaro
