/*
 * Rewrites a displayed instruction into text for speech.
 */
#include "VentaroCore/CueLanguage.h"

#include "VentaroCore/UnicodeText.h"

namespace ventaro::CueLanguage {

namespace {
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

std::string spoken(std::string_view displayText) {
    std::string text(displayText);
    // CO₂ goes first because it contains O₂; the other order would leave "CO 2". Sentence casing
    // comes last, since the formulas match in upper case only.
    replaceAll(text, "CO₂", "C O 2");
    replaceAll(text, "O₂", "O 2");
    return unicodeText::sentenceCased(text);
}

}  // namespace ventaro::CueLanguage
