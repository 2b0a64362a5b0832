#pragma once

// The app's navigation state that every screen sees: the selected tab, a training session waiting
// to be presented over the tabs, and a one-shot request for a sport category's page. Screens never
// present each other across tabs; they write a request here and the root view or the Sports
// screen acts on it. Main thread only.

#include <optional>
#include <string>

#include <QObject>
#include <QString>

#include "Pneumora/AppTab.h"
#include "Pneumora/TrainingStart.h"

namespace ventaro {

class AppRouter : public QObject {
    Q_OBJECT
    // The tab's raw value; writing a name that is no tab changes nothing.
    Q_PROPERTY(QString tab READ tabName WRITE setTabName NOTIFY tabChanged)
    Q_PROPERTY(bool hasTraining READ hasTraining NOTIFY trainingChanged)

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
    bool hasTraining() const { return training_.has_value(); }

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
