/*
 * Turns dotted symbol names such as "heart.fill" into glyph codes of the icon font, through one
 * constant table and a linear search. The table is built at compile time and does not change, so a
 * lookup needs no setup call and calls from several threads do not disturb each other. A name is
 * compared with each row in turn and the scan stops at the first match. When no row matches, a
 * fixed fallback code comes back instead, so a caller gets a nonzero code for any input and has no
 * error to handle.
 */
#include "VentaroShared/SymbolGlyphs.h"

#include <array>
#include <utility>

namespace ventaro {
namespace {

// Serves both as the fallback and as the code of the "questionmark.circle" row, so a caller can't
// tell from the result whether that symbol was asked for or a name was missing. It has to stand
// before the table, whose initializer uses it.
constexpr char16_t unknown = 0xe8fd;  // help_outline

// The row count is spelled out and has to move with the rows. One row too many does not compile. A
// count that is too high does compile and leaves rows with an empty name and code 0, so an empty
// symbol would give 0 instead of the fallback. Names must be unique, since a second row of the
// same name would not be reached. Codes may repeat: "timer", "stopwatch" and "stopwatch.fill" all
// give 0xe425, so a glyph can't be turned back into one name. Each code has to fit in 16 bits.
constexpr std::array<std::pair<std::string_view, char16_t>, 90> glyphs = {{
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
    {"airplane", 0xe539},                            // flight
    {"arrow.counterclockwise", 0xe042},              // replay
    {"arrow.down.circle.fill", 0xf181},              // arrow_circle_down
    {"arrow.down.doc", 0xe2c4},                      // file_download
    {"arrow.triangle.2.circlepath", 0xe627},         // sync
    {"arrow.up.circle.fill", 0xf182},                // arrow_circle_up
    {"arrow.up.doc", 0xe9fc},                        // upload_file
    {"bed.double", 0xe53a},                          // hotel
    {"brain.head.profile", 0xea4a},                  // psychology
    {"exclamationmark.triangle", 0xe002},            // warning
    {"figure.badminton", 0xea32},                    // sports_tennis
    {"figure.basketball", 0xea26},                   // sports_basketball
    {"figure.boxing", 0xea2c},                       // sports_mma
    {"figure.cross.training", 0xebc4},               // sports_gymnastics
    {"figure.golf", 0xea2a},                         // sports_golf
    {"figure.hockey", 0xea2b},                       // sports_hockey
    {"figure.open.water.swim", 0xebce},              // scuba_diving
    {"figure.outdoor.cycle", 0xe52f},                // directions_bike
    {"figure.pool.swim", 0xeb48},                    // pool
    {"figure.rower", 0xe921},                        // rowing
    {"figure.rugby", 0xea2e},                        // sports_rugby
    {"figure.run", 0xe566},                          // directions_run
    {"figure.run.circle", 0xef6f},                   // run_circle
    {"figure.skating", 0xe50b},                      // ice_skating
    {"figure.soccer", 0xea2f},                       // sports_soccer
    {"figure.strengthtraining.traditional", 0xeb43}, // fitness_center
    {"figure.tennis", 0xea32},                       // sports_tennis
    {"flame.fill", 0xef55},                          // local_fire_department
    {"hand.tap", 0xe913},                            // touch_app
    {"heart", 0xe87e},                               // favorite_border
    {"laptopcomputer.and.iphone", 0xe1b1},           // devices
    {"leaf", 0xea35},                                // eco
    {"medal", 0xea3f},                               // military_tech
    {"minus.circle.fill", 0xe15c},                   // remove_circle
    {"moon.zzz", 0xef44},                            // bedtime
    {"mountain.2", 0xe3f7},                          // landscape
    {"music.mic", 0xe029},                           // mic
    {"pin", 0xf10d},                                 // push_pin: the font has no outlined pin
    {"pin.fill", 0xf10d},                            // push_pin
    {"pin.slash", 0xe15d},                           // remove_circle_outline
    {"plus.rectangle.on.rectangle", 0xe02e},         // library_add
    {"plus.square.on.square", 0xe14d},               // content_copy
    {"point.topleft.down.to.point.bottomright.curvepath", 0xe922},  // timeline
    {"rectangle.landscape.rotate", 0xe1c1},          // screen_rotation
    {"shield.lefthalf.filled", 0xe9e0},              // shield
    {"square.and.arrow.up", 0xe6b8},                 // ios_share
    {"stop.circle.fill", 0xef71},                    // stop_circle
    {"stopwatch", 0xe425},                           // timer
    {"stopwatch.fill", 0xe425},                      // timer
    {"xmark.circle", 0xe5c9},                        // cancel
    {"wind", 0xefd8},                                // air
    {"zzz", 0xe046},                                 // snooze
    {"plus", 0xe145},                                // add
    {"tablecells", 0xe265},                          // table_chart
    {"trash", 0xe872},                               // delete
    {"pencil", 0xe3c9},                              // edit
}};

}  // namespace

// The view is read during the call and not kept, so the caller's text may go away afterwards.
// Matching takes whole names and minds case: "heart" and "heart.fill" are separate rows with
// different codes, and "Heart" gets the fallback.
char16_t symbolGlyph(std::string_view symbol) {
    // The rows are not sorted, so a binary search would miss names; a scan costs at most 90
    // comparisons.
    for (const auto& [name, code] : glyphs)
        if (name == symbol) return code;
    // Reached once the whole table has been compared. An empty symbol ends here too, since no row
    // has an empty name.
    return unknown;
}

}  // namespace ventaro
