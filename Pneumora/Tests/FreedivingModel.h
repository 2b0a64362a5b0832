#pragma once

// The freediving hub: the static personal best (the oldest of the longest holds) with its date and
// the chart of past tests, a new apnea test, the CO₂ and O₂ tables personalised from a best of 30 s
// or more at the level picked here (the profile's on every appearance) and started through the
// router, and the stored tests newest first. It follows the history as it is saved. Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/ScreenServices.h"
#include "Pneumora/Tests/ApneaDetailModel.h"
#include "Pneumora/Tests/ApneaHistoryList.h"
#include "Pneumora/Tests/ApneaTestModel.h"
#include "VentaroCore/Exercise.h"
#include "VentaroUI/ChartDomain.h"

namespace ventaro {

class FreedivingModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::ScreenServices* services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(QString bestText READ bestText NOTIFY changed)
    Q_PROPERTY(QString bestDate READ bestDate NOTIFY changed)  // empty without a test
    Q_PROPERTY(bool showsChart READ showsChart NOTIFY changed)
    Q_PROPERTY(QList<QPointF> holdPoints READ holdPoints NOTIFY changed)
    Q_PROPERTY(QList<QPointF> contractionPoints READ contractionPoints NOTIFY changed)
    // A mark on every point while no series has more than the History charts circle.
    Q_PROPERTY(bool showsPoints READ showsPoints NOTIFY changed)
    Q_PROPERTY(ventaro::ChartDomain chartX READ chartX NOTIFY changed)
    Q_PROPERTY(ventaro::ChartDomain chartY READ chartY NOTIFY changed)
    Q_PROPERTY(QVariantList chartXLabels READ chartXLabels NOTIFY changed)
    Q_PROPERTY(QVariantList chartYLabels READ chartYLabels NOTIFY changed)
    Q_PROPERTY(bool showsLegend READ showsLegend NOTIFY changed)
    Q_PROPERTY(QStringList levels READ levels CONSTANT)
    Q_PROPERTY(int levelIndex READ levelIndex WRITE setLevelIndex NOTIFY levelChanged)
    // Maps with "name", "description", "summary" and "originNote"; CO₂ table first.
    Q_PROPERTY(QVariantList tables READ tables NOTIFY levelChanged)
    Q_PROPERTY(bool showsTablesNote READ showsTablesNote NOTIFY changed)
    Q_PROPERTY(QString historyTitle READ historyTitle NOTIFY changed)  // empty without tests
    Q_PROPERTY(ventaro::ApneaHistoryList* history READ history CONSTANT)
    // The apnea test shown over the window; null while none is.
    Q_PROPERTY(ventaro::ApneaTestModel* test READ test NOTIFY testChanged)
    Q_PROPERTY(ventaro::ApneaDetailModel* detail READ detail NOTIFY detailChanged)

public:
    static constexpr double personalisationMinimum = 30;  // s

    explicit FreedivingModel(QObject* parent = nullptr);
    ~FreedivingModel() override;

    ScreenServices* services() const { return services_; }
    void setServices(ScreenServices* services);

    // The screen is shown again: the level becomes the profile's.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void startTest();
    Q_INVOKABLE void startTable(int index);
    // A row as shown, newest first.
    Q_INVOKABLE void deleteRow(int row);
    Q_INVOKABLE void openDetail(int row);

    QString bestText() const;
    QString bestDate() const;
    bool showsChart() const { return records_.size() >= 2; }
    QList<QPointF> holdPoints() const;
    QList<QPointF> contractionPoints() const;
    bool showsPoints() const;
    ChartDomain chartX() const;
    ChartDomain chartY() const;
    QVariantList chartXLabels() const;
    QVariantList chartYLabels() const;
    bool showsLegend() const;
    static QStringList levels();
    int levelIndex() const { return static_cast<int>(level_); }
    void setLevelIndex(int index);
    QVariantList tables() const;
    bool showsTablesNote() const { return !personalBest(); }
    QString historyTitle() const;
    ApneaHistoryList* history() const { return history_; }
    ApneaTestModel* test() const { return test_; }
    ApneaDetailModel* detail() const { return detail_; }

    // The oldest of the longest holds, as an index into the records (oldest first).
    static std::optional<std::size_t> bestIndex(const std::vector<std::shared_ptr<ApneaRecord>>& records);
    // The best's hold when it is at least 30 s, which the tables are built from.
    std::optional<double> personalBest() const;
    // The catalog's CO₂ and O₂ tables, personalised when there is a personal best.
    std::vector<Exercise> tableExercises() const;
    // "Holds 0:30 0:30" and "Rests 1:30 1:20" at the level, on two lines.
    static std::string holdSummary(const Exercise& exercise, TrainingLevel level);
    TrainingLevel level() const { return level_; }
    const std::vector<std::shared_ptr<ApneaRecord>>& records() const { return records_; }

signals:
    void servicesChanged();
    void changed();
    void levelChanged();
    void testChanged();
    void detailChanged();

private:
    void reload();
    void closeTest();
    std::shared_ptr<ApneaRecord> recordAtRow(int row) const;

    QPointer<ScreenServices> services_;
    QMetaObject::Connection saves_;
    std::vector<std::shared_ptr<ApneaRecord>> records_;
    std::optional<std::size_t> best_;
    TrainingLevel level_ = TrainingLevel::beginner;
    ApneaHistoryList* history_;
    ApneaTestModel* test_ = nullptr;
    ApneaDetailModel* detail_ = nullptr;
};

}  // namespace ventaro
