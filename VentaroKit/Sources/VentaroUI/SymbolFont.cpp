#include "VentaroUI/SymbolFont.h"

#include <array>
#include <utility>

namespace ventaro {
namespace {

constexpr char16_t unknown = 0xe8fd;  // help_outline

constexpr std::array<std::pair<std::string_view, char16_t>, 14> glyphs = {{
    {"sun.max", 0xe430},                        // wb_sunny
    {"figure.mind.and.body", 0xea78},           // self_improvement
    {"sportscourt", 0xea32},                    // sports_tennis
    {"chart.xyaxis.line", 0xe6e1},              // show_chart
    {"ellipsis.circle", 0xe5d3},                // more_horiz
    {"lungs", 0xefd8},                          // air
    {"gamecontroller", 0xea28},                 // sports_esports
    {"water.waves", 0xe176},                    // waves
    {"dot.radiowaves.left.and.right", 0xe1a7},  // bluetooth
    {"person.crop.circle", 0xe853},             // account_circle
    {"chevron.left", 0xe5c4},                   // arrow_back
    {"chevron.right", 0xe5cc},                  // chevron_right
    {"xmark", 0xe5cd},                          // close
    {"questionmark.circle", unknown},
}};

}  // namespace

QString SymbolFont::glyph(std::string_view symbol) {
    for (const auto& [name, code] : glyphs)
        if (name == symbol) return QString(QChar(code));
    return QString(QChar(unknown));
}

}  // namespace ventaro
