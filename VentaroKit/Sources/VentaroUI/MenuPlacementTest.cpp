/*
 * Checks the placement against a fixed 390 by 800 window, one table row for each branch or limit.
 */
#include "VentaroUI/MenuPlacement.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(MenuPlacement, UnderTheRowAboveItOrWhereverItFitsWhole) {
    const QSizeF window(390, 800);
    const QSizeF menu(200, 150);
    struct Case {
        const char* name;
        QRectF row;
        QSizeF menu;
        QPointF expected;
    };
    // With the margin of 8 a menu 150 high may start at 642 at the lowest, since 642 + 150 = 792.
    // "Just room below" meets that limit exactly and stays below. In "room neither side" the place
    // above would be 100 - 150 = -50, so the menu ends up at 642, over its row.
    const Case cases[] = {
        {"room below", {0, 100, 390, 60}, menu, {16, 160}},
        {"just room below", {0, 582, 390, 60}, menu, {16, 642}},
        {"no room below: above", {0, 700, 390, 60}, menu, {16, 550}},
        {"room neither side: at the window's foot", {0, 100, 390, 650}, menu, {16, 642}},
        {"a menu taller than the window: at its top", {0, 700, 390, 60}, {200, 900}, {16, 8}},
        {"a row's start near the end: in from the edge", {300, 100, 90, 60}, menu, {182, 160}},
        {"a menu wider than the window: at its start", {0, 100, 390, 60}, {500, 150}, {8, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MenuPlacement::forRow(c.row, c.menu, window), c.expected);
    }
}

}  // namespace
}  // namespace ventaro
