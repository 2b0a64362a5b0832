/*
 * Turns a constant table into a list of maps that QML reads by key. The table's order is the order
 * on screen, and glyphs are looked up anew on each call, so the table holds only symbol names.
 */
#include "Pneumora/Games/GamesHub.h"

#include <array>
#include <string_view>

#include <QVariantMap>

#include "VentaroUI/SymbolFont.h"

namespace ventaro::GamesHub {
namespace {

struct Row {
    // Becomes the map's "id", which also ends the row's object name, as in gamesRow_tire.
    std::string_view rawValue;
    const char* title;
    std::string_view symbol;
    const char* subtitle;
    const char* screen;
};

const std::array<Row, 3> table = {{
    {"vexoGame", "VexoGame", "airplane",
     "Steer through the rocks with your breath: breathe in to climb, breathe out to dive.", "VexoGameScreen"},
    {"tracking", "Pressure Tracking", "point.topleft.down.to.point.bottomright.curvepath",
     "Keep your pressure on a moving line. Each level is faster and stronger. Added in this app.",
     "TrackingGameScreen"},
    {"tire", "TIRE Test", "stopwatch",
     "Six maximal breaths in with shorter and shorter rests. Measures breath-in endurance. Added in this app.",
     "TIRETestScreen"},
}};

}  // namespace

QVariantList rows() {
    QVariantList rows;
    for (const Row& row : table) {
        // The string_view carries no promise of a terminating zero, so its length is passed along;
        // the plain C strings are measured by their terminator.
        rows.push_back(QVariantMap{
            {QStringLiteral("id"), QString::fromUtf8(row.rawValue.data(), static_cast<qsizetype>(row.rawValue.size()))},
            {QStringLiteral("title"), QString::fromUtf8(row.title)},
            {QStringLiteral("icon"), SymbolFont::glyph(row.symbol)},
            {QStringLiteral("subtitle"), QString::fromUtf8(row.subtitle)},
            {QStringLiteral("screen"), QString::fromUtf8(row.screen)},
        });
    }
    return rows;
}

}  // namespace ventaro::GamesHub
