#include "Pneumora/Controls/FocusKeeper.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

// A deleted row's successor has its names; the row before it takes over where it was the last,
// also for a control in a row (its delete button in edit mode).
TEST(FocusKeeper, ARowsSuccessorsAreItselfThenTheRowBefore) {
    const QStringList list{QStringLiteral("historyList"), QStringLiteral("historyScreen")};
    const QString button = QStringLiteral("editDeleteButton");
    struct Case {
        QStringList names;
        QStringList before;  // the names of the same in the row before, none when there is none
    };
    const Case cases[] = {
        {QStringList{QStringLiteral("sessionRow_3")} + list, QStringList{QStringLiteral("sessionRow_2")} + list},
        {QStringList{QStringLiteral("partActions_10")} + list, QStringList{QStringLiteral("partActions_9")} + list},
        {QStringList{button, QStringLiteral("sessionRow_3")} + list,
         QStringList{button, QStringLiteral("sessionRow_2")} + list},
        {QStringList{QStringLiteral("sessionRow_0")} + list, {}},
        {QStringList{button, QStringLiteral("sessionRow_0")} + list, {}},
        {QStringList{QStringLiteral("pauseButton")} + list, {}},
        {QStringList{QStringLiteral("_4")} + list, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(QLatin1Char(' ')).toStdString());
        QList<QStringList> expected{c.names};
        if (!c.before.isEmpty()) expected.push_back(c.before);
        EXPECT_EQ(FocusKeeper::successors(c.names), expected);
    }
    EXPECT_TRUE(FocusKeeper::successors({}).isEmpty());
}

}  // namespace
}  // namespace ventaro
