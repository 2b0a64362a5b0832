/*
 * Checks the spoken form of instructions, from empty text to accented letters.
 */
#include "VentaroCore/CueLanguage.h"

#include <utility>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(CueLanguage, SpeaksInstructionsInSentenceCaseWithFormulasSpelledOut) {
    EXPECT_EQ(CueLanguage::code, "en");
    // Sentence casing runs after the spelling out, so CO₂ ends as "C o 2" and not "C O 2". The
    // doubled formula shows that the search resumes right behind a replacement.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"HOLD YOUR BREATH", "Hold your breath"},
        {"CO₂", "C o 2"},
        {"O₂", "O 2"},
        {"CO₂ TABLE: HOLD, THEN O₂ TABLE", "C o 2 table: hold, then o 2 table"},
        {"BREATHE IN CO₂CO₂", "Breathe in c o 2c o 2"},
        {"co₂ stays", "Co₂ stays"},  // only the upper-case formula is spelled out
        {"ÉCOUTE", "Écoute"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(CueLanguage::spoken(text), expected) << text;
}

}  // namespace
}  // namespace ventaro
