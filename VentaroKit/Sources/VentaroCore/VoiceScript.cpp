/*
 * Builds the list of sentences to record and the table that pairs each with its file name. The
 * lines are collected in a fixed order, and each passes through one filter that drops it if its
 * stem is already taken. The stem is therefore both the test for duplicates and the name in the
 * csv, so a change to fileStem changes which lines survive as well as what their files are called.
 */
#include "VentaroCore/VoiceScript.h"

#include <algorithm>
#include <set>

#include "VentaroCore/ApneaCuePlanner.h"
#include "VentaroCore/ConnectionLine.h"
#include "VentaroCore/CueLanguage.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/UnicodeText.h"

namespace ventaro::VoiceScript {

namespace {

// The personal best the freediving tables of the script are built for.
constexpr double scriptPersonalBest = 180.0;

// Plain ranges depend on no locale and accept negative char values, which UTF-8 bytes can be and
// for which std::isalnum is undefined.
bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The distinct spoken instructions of the exercises, in code point order (byte order of UTF-8).
std::vector<std::string> instructions(std::span<const Exercise> exercises) {
    std::set<std::string> texts;
    for (const Exercise& exercise : exercises)
        for (const Exercise::Pattern& pattern :
             FreedivingTables::personalized(exercise, scriptPersonalBest).patterns)
            for (const Exercise::Segment& segment : pattern.segments)
                texts.insert(CueLanguage::spoken(segment.text));
    return {texts.begin(), texts.end()};
}

}  // namespace

std::string fileStem(std::string_view text) {
    const std::string lower = unicodeText::lowercased(unicodeText::folded(text));
    std::string stem;
    bool gap = false;
    // Bytes of non-ASCII characters are never ASCII letters or digits, so a byte walk sees the
    // same gaps as a walk by characters.
    for (char c : lower) {
        if (isAsciiLetterOrDigit(c)) {
            // The hyphen is written only once a later letter or digit arrives, so a stem never
            // begins or ends with one: "Hold, 30 s!" gives "hold-30-s".
            if (gap && !stem.empty()) stem += '-';
            stem += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return stem;
}

std::vector<std::string> lines() {
    return lines(ExerciseCatalog::all());
}

std::vector<std::string> lines(std::span<const Exercise> exercises) {
    std::vector<std::string> out;
    std::set<std::string> stems;
    const auto add = [&](std::string line) {
        // The stem is taken before the line is moved from. The insertion reports whether the stem
        // was new, so the first wording wins.
        if (stems.insert(fileStem(line)).second) out.push_back(std::move(line));
    };
    for (std::string_view line :
         {ApneaCuePlanner::breatheUpLine, ApneaCuePlanner::breatheInLine, ApneaCuePlanner::breatheOutLine,
          ApneaCuePlanner::finalBreathLine, ApneaCuePlanner::holdLine})
        add(std::string(line));
    for (std::string& line : instructions(exercises)) add(std::move(line));
    // Starts at one interval, not at zero, and includes longestCallout itself when the interval
    // divides it.
    for (std::int64_t seconds = ApneaCuePlanner::calloutInterval; seconds <= longestCallout;
         seconds += ApneaCuePlanner::calloutInterval)
        add(ApneaCuePlanner::callout(seconds));
    add(std::string(ConnectionLine::lost));
    add(std::string(ConnectionLine::back));
    return out;
}

std::string csv() {
    return csv(lines());
}

std::string csv(std::span<const std::string> lines) {
    std::string out = "file,text\n";
    for (const std::string& line : lines) {
        // The stem holds only letters, digits and hyphens, so it needs no quoting.
        out += fileStem(line) + ".mp3,\"";
        for (char c : line) {
            // A quote inside a quoted CSV field is doubled: say "go" becomes say ""go"".
            if (c == '"') out += '"';
            out += c;
        }
        out += "\"\n";
    }
    return out;
}

}  // namespace ventaro::VoiceScript
