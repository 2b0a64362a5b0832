#include "Pneumora/Controls/RowChanges.h"
#include "Pneumora/Controls/RowReplacingModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Rows = std::vector<std::int64_t>;
using Spans = std::vector<RowChanges::Span>;

TEST(RowChanges, TheRowsThatWentAndCame) {
    struct Case {
        const char* name;
        Rows before;
        Rows after;
        Spans removed;
        Spans inserted;
    };
    const Case cases[] = {
        {"the same", {5, 4, 3}, {5, 4, 3}, {}, {}},
        {"a newer one on top", {5, 4, 3}, {9, 5, 4, 3}, {}, {{0, 0}}},
        {"an older one at the end", {5, 4, 3}, {5, 4, 3, 1}, {}, {{3, 3}}},
        {"one deleted in the middle", {5, 4, 3, 2}, {5, 3, 2}, {{1, 1}}, {}},
        {"the last deleted", {5, 4, 3}, {5, 4}, {{2, 2}}, {}},
        {"all deleted", {5, 4, 3}, {}, {{0, 2}}, {}},
        {"the first ones", {}, {2, 1}, {}, {{0, 1}}},
        {"an import between", {9, 5, 1}, {9, 8, 7, 5, 4, 1}, {}, {{1, 2}, {4, 4}}},
        {"deleted and added at once", {9, 8, 7, 6, 5}, {10, 9, 7, 6, 4}, {{1, 1}, {4, 4}}, {{0, 0}, {4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RowChanges> changes = RowChanges::between(c.before, c.after);
        ASSERT_TRUE(changes.has_value());
        EXPECT_EQ(changes->removed, c.removed);
        EXPECT_EQ(changes->inserted, c.inserted);
    }
}

// Rows both hold in another order, or a key twice, cannot be told as rows that went and came.
TEST(RowChanges, RowsInAnotherOrderOrTwiceAreReadAnew) {
    EXPECT_FALSE(RowChanges::between(Rows{1, 2, 3}, Rows{1, 3, 2}).has_value());
    EXPECT_FALSE(RowChanges::between(Rows{1, 2, 3, 4}, Rows{4, 2, 3, 1}).has_value());
    EXPECT_FALSE(RowChanges::between(Rows{1, 2, 3}, Rows{1, 4, 4, 3}).has_value());
}

// A model of keys that reads its rows anew.
class KeysModel : public RowReplacingModel {
public:
    explicit KeysModel(Rows rows) : rows_(std::move(rows)) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole && checkIndex(index, CheckIndexOption::IndexIsValid)
                   ? QVariant::fromValue(rows_[std::size_t(index.row())])
                   : QVariant();
    }
    void read(Rows next) {
        replaceRows(rows_, std::move(next), [](std::int64_t key) { return key; }, [this] { ++settled; });
    }
    Rows rows_;
    int settled = 0;
};

// The model tells its views the rows that went and came, each as it goes, and the rows it holds
// as changed; it is reset only for rows in another order.
TEST(RowReplacingModel, TellsTheRowsThatWentAndCame) {
    KeysModel model({9, 8, 7, 6, 5});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.read({10, 9, 7, 6, 4});
    EXPECT_EQ(model.rows_, (Rows{10, 9, 7, 6, 4}));
    ASSERT_EQ(removed.count(), 2);
    // The later run first, so the earlier one keeps its rows.
    EXPECT_EQ(removed[0][1].toInt(), 4);
    EXPECT_EQ(removed[1][1].toInt(), 1);
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[1][1].toInt(), 4);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 4);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.settled, 1);

    model.read({4, 6, 7, 9, 10});
    EXPECT_EQ(model.rows_, (Rows{4, 6, 7, 9, 10}));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.settled, 2);

    model.read({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(changed.count(), 1);  // no rows left to tell
}

}  // namespace
}  // namespace ventaro
