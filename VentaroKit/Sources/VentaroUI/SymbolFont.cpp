#include "VentaroUI/SymbolFont.h"

#include <array>
#include <utility>

namespace ventaro {
namespace {

constexpr char16_t unknown = 0xe8fd;  // help_outline

constexpr std::array<std::pair<std::string_view, char16_t>, 35> glyphs = {{
    {"sun.max", 0xe430},                             // wb_sunny
    {"figure.mind.and.body", 0xea78},                // self_improvement
    {"sportscourt", 0xea32},                         // sports_tennis
    {"chart.xyaxis.line", 0xe6e1},                   // show_chart
    {"ellipsis.circle", 0xe5d3},                     // more_horiz
    {"lungs", 0xefd8},                               // air
    {"gamecontroller", 0xea28},                      // sports_esports
    {"water.waves", 0xe176},                         // waves
    {"dot.radiowaves.left.and.right", 0xe1a7},       // bluetooth
    {"person.crop.circle", 0xe853},                  // account_circle
    {"chevron.left", 0xe5c4},                        // arrow_back
    {"chevron.right", 0xe5cc},                       // chevron_right
    {"xmark", 0xe5cd},                               // close
    {"questionmark.circle", unknown},
    {"pause.circle.fill", 0xe035},                   // pause_circle_filled
    {"checkmark.circle.fill", 0xe86c},               // check_circle
    {"checkmark.circle", 0xe92d},                    // check_circle_outline
    {"equal", 0xe25d},                               // drag_handle
    {"arrow.up", 0xe5d8},                            // arrow_upward
    {"arrow.down", 0xe5db},                          // arrow_downward
    {"speaker.wave.2.fill", 0xe050},                 // volume_up
    {"speaker.slash", 0xe04f},                       // volume_off
    {"music.note", 0xe405},                          // music_note
    {"bell.fill", 0xe7f4},                           // notifications
    {"bell.slash", 0xe7f6},                          // notifications_off
    {"timer", 0xe425},                               // timer
    {"iphone.radiowaves.left.and.right", 0xe62d},    // vibration
    {"iphone.slash", 0xe201},                        // mobile_off
    {"target", 0xe1b3},                              // gps_fixed
    {"heart.fill", 0xe87d},                          // favorite
    {"drop.fill", 0xe798},                           // water_drop
    {"waveform.path.ecg", 0xeaa2},                   // monitor_heart
    {"pause.fill", 0xe034},                          // pause
    {"play.fill", 0xe037},                           // play_arrow
    {"arrow.counterclockwise", 0xe042},              // replay
}};

}  // namespace

QString SymbolFont::glyph(std::string_view symbol) {
    for (const auto& [name, code] : glyphs)
        if (name == symbol) return QString(QChar(code));
    return QString(QChar(unknown));
}

}  // namespace ventaro
