#pragma once

// The app's navigation state that every screen sees: the selected tab, a training session waiting
// to be presented over the tabs, and a one-shot request for a sport category's page. Screens never
// present each other across tabs; they write a request here and the root view or the Sports
// screen acts on it. Main thread only.

#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/AppTab.h"
#include "Pneumora/Training/TrainingStart.h"

namespace ventaro {

class AppRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app has one router, made at start-up.")
    // The tab's raw value; writing a name that is no tab changes nothing.
    Q_PROPERTY(QString tab READ tabName WRITE setTabName NOTIFY tabChanged)
    // The tab's place in the tab bar; writing a place that is no tab changes nothing.
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabChanged)
    Q_PROPERTY(bool hasTraining READ hasTraining NOTIFY trainingChanged)
    // The name of the exercise of the pending training; empty without one.
    Q_PROPERTY(QString trainingName READ trainingName NOTIFY trainingChanged)

public:
    explicit AppRouter(QObject* parent = nullptr);

    AppTab tab() const { return tab_; }
    void setTab(AppTab tab);

    // Every assignment notifies: each request is a presentation of its own.
    const std::optional<TrainingStart>& training() const { return training_; }
    void setTraining(std::optional<TrainingStart> training);

    const std::optional<std::string>& category() const { return category_; }
    void setCategory(std::optional<std::string> category);

    // Requests the category's page, then selects the Sports tab.
    void open(std::string category);

    QString tabName() const;
    void setTabName(const QString& name);
    int tabIndex() const;
    void setTabIndex(int index);
    bool hasTraining() const { return training_.has_value(); }
    QString trainingName() const;
    // The full-window training flow was closed.
    Q_INVOKABLE void dismissTraining() { setTraining(std::nullopt); }

signals:
    void tabChanged();
    void trainingChanged();
    void categoryChanged();

private:
    AppTab tab_ = AppTab::today;
    std::optional<TrainingStart> training_;
    std::optional<std::string> category_;
};

}  // namespace ventaro
