#pragma once

// The rows of the History tab's list: the lung tests (newest first), then the training sessions
// (newest first), so that one list makes rows only for what shows, however many records there
// are. Each row names its kind, its section heading and its row in its own model, which does the
// deletes and the details. The rows that go and come in the two models go and come here, so the
// list keeps its current row and what it shows. Main thread only.

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/History/LungTestListModel.h"
#include "Pneumora/History/SessionListModel.h"

namespace ventaro {

class HistoryRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the History tab.")

public:
    enum Role { kindRole = Qt::UserRole + 1, sectionRole, rowRole, dateRole, summaryRole, nameRole, levelAndDialRole };

    HistoryRowsModel(LungTestListModel& tests, SessionListModel& sessions, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void follow(QAbstractListModel& source);
    // Where the model's rows start here.
    int offset(const QAbstractListModel& source) const;

    LungTestListModel& tests_;
    SessionListModel& sessions_;
};

}  // namespace ventaro
