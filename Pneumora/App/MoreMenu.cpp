/*
 * Turns a fixed table of rows into the nested lists of maps that QML reads, keeping the table's
 * order and swapping each symbol name for its glyph.
 */
#include "Pneumora/App/MoreMenu.h"

#include <array>
#include <string_view>
#include <vector>

#include <QVariantMap>

#include "VentaroUI/SymbolFont.h"

namespace ventaro {
namespace {

struct Row {
    const char* title;
    std::string_view symbol;
    const char* screen;
};

const std::array<std::vector<Row>, 2> rows = {{
    {
        {"Lung Test", "lungs", "LungTestScreen"},
        {"Games & Tests", "gamecontroller", "GamesAndTestsScreen"},
        {"Freediving", "water.waves", "FreedivingScreen"},
    },
    {
        {"Device", "dot.radiowaves.left.and.right", "DeviceScreen"},
        {"Profile", "person.crop.circle", "ProfileScreen"},
    },
}};

}  // namespace

QVariantList MoreMenu::sections() {
    QVariantList sections;
    for (const auto& group : rows) {
        QVariantList section;
        for (const Row& row : group) {
            section.push_back(QVariantMap{
                {QStringLiteral("title"), QString::fromUtf8(row.title)},
                {QStringLiteral("icon"), SymbolFont::glyph(row.symbol)},
                {QStringLiteral("screen"), QString::fromUtf8(row.screen)},
            });
        }
        // push_back adds the group as one nested element; append has an overload for lists that
        // would add the maps one by one and lose the grouping.
        sections.push_back(section);
    }
    return sections;
}

}  // namespace ventaro
