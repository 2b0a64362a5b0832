#pragma once

// A finished training or lung test beside the newest earlier record of its kind, kept current: the
// query runs again after every committed save, so saving or deleting a record shows at once.
// Main thread only.

#include <functional>
#include <optional>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroStorage/ModelContext.h"
#include "VentaroUI/ComparisonTable.h"
#include "VentaroUI/SessionComparison.h"

namespace ventaro {

class SessionComparisonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built for a finished session.")
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    // Shown in place of the box without an earlier record; empty: show nothing.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    // The earlier record's date and the rows, for ComparisonGrid.
    Q_PROPERTY(ventaro::ComparisonTable table READ table NOTIFY changed)

public:
    static SessionComparisonModel* training(ModelContext& context, const TrainingResult& result,
                                            QObject* parent = nullptr);
    static SessionComparisonModel* lungTest(ModelContext& context, const LungTestResult& result, Date before,
                                            QObject* parent = nullptr);

    bool hasPrevious() const { return previousDate_.has_value(); }
    QString title() const { return title_; }
    QString emptyText() const { return emptyText_; }
    const std::optional<Date>& previousDate() const { return previousDate_; }
    ComparisonTable table() const;
    const std::vector<ComparisonRow>& rows() const { return rows_; }

    // Runs the query again.
    void refresh();
    void setEmptyText(QString text);

signals:
    void changed();

private:
    struct Found {
        Date date;
        std::vector<ComparisonRow> rows;
    };
    using Query = std::function<std::optional<Found>(ModelContext&)>;

    SessionComparisonModel(ModelContext& context, Query query, QString title, QString emptyText, QObject* parent);

    ModelContext& context_;
    Query query_;
    QString title_;
    QString emptyText_;
    std::optional<Date> previousDate_;
    std::vector<ComparisonRow> rows_;
    Subscription saves_;
};

}  // namespace ventaro
