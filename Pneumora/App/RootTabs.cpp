/*
 * Turns a fixed table of tabs into the list of maps that QML reads, resolving each symbol name to
 * its glyph on the way. The list is built anew on every call.
 */
#include "Pneumora/App/RootTabs.h"

#include <array>
#include <string_view>

#include <QVariantMap>

#include "Pneumora/App/AppTab.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {
namespace {

struct Label {
    AppTab tab;
    const char* title;
    std::string_view symbol;
};

// A sixth row won't compile until the size is raised, while a missing row would leave an entry
// with a null title.
constexpr std::array<Label, 5> labels = {{
    {AppTab::today, "Today", "sun.max"},
    {AppTab::training, "Training", "figure.mind.and.body"},
    {AppTab::sports, "Sports", "sportscourt"},
    {AppTab::history, "History", "chart.xyaxis.line"},
    {AppTab::more, "More", "ellipsis.circle"},
}};

}  // namespace

QVariantList RootTabs::tabs() {
    QVariantList list;
    for (const Label& label : labels) {
        list.push_back(QVariantMap{
            {QStringLiteral("name"), QString::fromUtf8(rawValue(label.tab))},
            {QStringLiteral("title"), QString::fromUtf8(label.title)},
            {QStringLiteral("icon"), SymbolFont::glyph(label.symbol)},
        });
    }
    return list;
}

}  // namespace ventaro
