#pragma once

// A finished lung test as its result view shows it: the measured values beside the expected ones,
// the warning for a capacity that cannot be right, the comparison with the newest test before it,
// and its one save as a lung test record, committed at once. "Saved" shows only after the save
// succeeded; a failed one shows "Could not save: …" and leaves the button. Main thread only.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/ScreenServices.h"
#include "VentaroCore/LungTestResult.h"
#include "VentaroUI/ExpectedValuesGridModel.h"
#include "VentaroUI/SessionComparisonModel.h"

namespace ventaro {

class LungTestResultModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for a finished lung test.")
    Q_PROPERTY(ventaro::ExpectedValuesGridModel* grid READ grid CONSTANT)
    Q_PROPERTY(bool isPlausible READ isPlausible CONSTANT)
    Q_PROPERTY(QString warning READ warning CONSTANT)
    Q_PROPERTY(ventaro::SessionComparisonModel* comparison READ comparison CONSTANT)
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY savedChanged)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY savedChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY savedChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY savedChanged)  // empty unless the save failed

public:
    // before: the newest earlier test is the one compared with.
    LungTestResultModel(const ScreenServices& services, LungTestResult result, Date before,
                        QObject* parent = nullptr);

    const LungTestResult& result() const { return result_; }
    ExpectedValuesGridModel* grid() const { return grid_; }
    bool isPlausible() const { return result_.isCapacityValid(); }
    static QString warning();
    SessionComparisonModel* comparison() const { return comparison_; }
    bool isSaved() const { return saved_; }
    QString saveLabel() const;
    bool canSave() const { return !saved_ && isPlausible(); }
    QString saveError() const { return saveError_; }

    // Stores the result as a record dated now, once.
    Q_INVOKABLE void save();

signals:
    void savedChanged();

private:
    const ScreenServices& services_;
    LungTestResult result_;
    ExpectedValuesGridModel* grid_;
    SessionComparisonModel* comparison_;
    bool saved_ = false;
    QString saveError_;
};

}  // namespace ventaro
