#pragma once

// Pictures of what the widget program shows, for tests and review: the Today widget in every
// family and, while a session runs, each presentation of its Live Activity.

#include <QQmlEngine>
#include <QString>
#include <QUrl>

#include "VentaroWidgets/SessionActivityModel.h"
#include "VentaroWidgets/TodayWidgetModel.h"

namespace ventaro::WidgetPictures {

// A view of the widget's QML module by its type name.
QUrl viewUrl(const QString& typeName);

// Saves today-<family>.png for each family and, when an activity runs, activity-lockscreen.png,
// activity-expanded.png, activity-compact.png and activity-minimal.png into the folder (made when
// missing). False, with a message on the terminal, when a picture could not be made or saved.
bool save(QQmlEngine& engine, const TodayWidgetModel& today, SessionActivityModel& activity, const QString& folder);

}  // namespace ventaro::WidgetPictures
