/*
 * Checks that symbol names resolve to distinct glyphs and that the program categories use names
 * the table knows. Both tests detect a missing name by comparing with the glyph of a name that
 * does not exist.
 */
#include "VentaroUI/SymbolFont.h"

#include "VentaroCore/SportCatalog.h"

#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(SymbolFont, EverySymbolHasItsOwnGlyphAndAnUnknownOneAQuestionMark) {
    const std::vector<std::string_view> symbols = {
        "sun.max", "figure.mind.and.body", "sportscourt", "chart.xyaxis.line", "ellipsis.circle", "lungs",
        "gamecontroller", "water.waves", "dot.radiowaves.left.and.right", "person.crop.circle", "pause.circle.fill",
        "checkmark.circle.fill", "checkmark.circle", "equal", "arrow.up", "arrow.down", "speaker.wave.2.fill",
        "speaker.slash", "music.note", "bell.fill", "bell.slash", "timer", "iphone.radiowaves.left.and.right",
        "iphone.slash", "target", "heart.fill", "drop.fill", "waveform.path.ecg", "plus", "trash", "pencil"};
    // Two names sharing a glyph collapse into one set entry, which makes the set smaller than the
    // list.
    std::set<QString> glyphs;
    for (const auto symbol : symbols) glyphs.insert(SymbolFont::glyph(symbol));
    EXPECT_EQ(glyphs.size(), symbols.size());
    // A listed name missing from the table would put the fallback glyph into the set and fail
    // here.
    EXPECT_FALSE(glyphs.contains(SymbolFont::glyph("no.such.symbol")));
    EXPECT_EQ(SymbolFont::glyph("no.such.symbol"), SymbolFont::glyph("questionmark.circle"));
}

// Every program's category names its icon; none may fall back to the question mark.
TEST(SymbolFont, EveryProgramCategoryHasAGlyph) {
    for (const SportCategory& category : SportCatalog::all())
        EXPECT_NE(SymbolFont::glyph(category.symbol), SymbolFont::glyph("no.such.symbol")) << category.id;
}

}  // namespace
}  // namespace ventaro
