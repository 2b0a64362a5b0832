#pragma once

// The Training tab's section of the user's own exercises: the stored ones oldest first, filtered
// by the tab's search text, each started, edited or deleted (after a confirmation) from its row,
// and "New exercise". A stored exercise that can no longer be read has a row of its own that
// can only be deleted. The rows follow every save of the history and the search, as rows that go
// and come. Main thread only.

#include <memory>
#include <vector>

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/Builder/CustomExerciseBuilderHost.h"
#include "Pneumora/Controls/RowReplacingModel.h"
#include "VentaroStorage/CustomExerciseRecord.h"

namespace ventaro {

class YourExercisesModel : public RowReplacingModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::HistoryStore* history READ history WRITE setHistory NOTIFY servicesChanged)
    Q_PROPERTY(ventaro::AppRouter* router READ router WRITE setRouter NOTIFY servicesChanged)
    Q_PROPERTY(ventaro::CustomExerciseBuilderHost* builders READ builders WRITE setBuilders NOTIFY servicesChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    // No exercise of the user's own is stored at all, whatever the search.
    Q_PROPERTY(bool showsFooter READ showsFooter NOTIFY rowsChanged)
    Q_PROPERTY(bool confirmingDelete READ confirmingDelete NOTIFY deletingChanged)
    Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY deletingChanged)

public:
    enum Role { nameRole = Qt::UserRole + 1, descriptionRole, lengthTextRole, readableRole };

    explicit YourExercisesModel(QObject* parent = nullptr);

    HistoryStore* history() const { return history_.data(); }
    void setHistory(HistoryStore* history);
    AppRouter* router() const { return router_.data(); }
    void setRouter(AppRouter* router);
    CustomExerciseBuilderHost* builders() const { return builders_.data(); }
    void setBuilders(CustomExerciseBuilderHost* builders);
    QString search() const { return search_; }
    void setSearch(const QString& search);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }
    bool showsFooter() const { return storedCount_ == 0; }
    bool confirmingDelete() const { return deleting_ != nullptr; }
    QString deleteTitle() const;

    // Presents the row's exercise with no plan.
    Q_INVOKABLE void start(int row);
    Q_INVOKABLE void edit(int row);
    Q_INVOKABLE void create();
    // Asks first: the confirmation shows until it is confirmed or cancelled.
    Q_INVOKABLE void askDelete(int row);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();

    static QString lengthText(const Exercise& exercise);

signals:
    void servicesChanged();
    void searchChanged();
    void rowsChanged();
    void deletingChanged();

private:
    struct Row {
        std::shared_ptr<CustomExerciseRecord> record;
        std::optional<Exercise> exercise;  // absent: the stored JSON cannot be read
    };

    void reload();
    const Row* row(int index) const;

    QPointer<HistoryStore> history_;
    QPointer<AppRouter> router_;
    QPointer<CustomExerciseBuilderHost> builders_;
    QString search_;
    std::vector<Row> rows_;
    std::size_t storedCount_ = 0;
    std::shared_ptr<CustomExerciseRecord> deleting_;
};

}  // namespace ventaro
