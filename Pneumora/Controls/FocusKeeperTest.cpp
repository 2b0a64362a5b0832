#include "Pneumora/Controls/FocusKeeper.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

// A deleted row's successor has its names; the row before it takes over where it was the last.
TEST(FocusKeeper, ARowsSuccessorsAreItselfThenTheRowBefore) {
    const QStringList list{QStringLiteral("historyList"), QStringLiteral("historyScreen")};
    struct Case {
        QString name;
        QStringList before;  // the names of the row before, none when there is none
    };
    const Case cases[] = {
        {QStringLiteral("sessionRow_3"), QStringList{QStringLiteral("sessionRow_2")} + list},
        {QStringLiteral("partActions_10"), QStringList{QStringLiteral("partActions_9")} + list},
        {QStringLiteral("sessionRow_0"), {}},
        {QStringLiteral("pauseButton"), {}},
        {QStringLiteral("_4"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QStringList names = QStringList{c.name} + list;
        QList<QStringList> expected{names};
        if (!c.before.isEmpty()) expected.push_back(c.before);
        EXPECT_EQ(FocusKeeper::successors(names), expected);
    }
    EXPECT_TRUE(FocusKeeper::successors({}).isEmpty());
}

}  // namespace
}  // namespace ventaro
