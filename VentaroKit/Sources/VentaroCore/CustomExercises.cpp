/*
 * Moves exercises to and from their stored JSON, bounds the length of their texts, and converts
 * session lengths between typed minutes and seconds. Typed text is split into pieces, and one bad
 * piece refuses the whole list. The id range itself is enforced by the pool that nextID builds.
 */
#include "VentaroCore/CustomExercises.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "VentaroCore/CustomExerciseIDPool.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/UnicodeText.h"

namespace ventaro::CustomExercises {

namespace {

// Greater than zero: an optional "+", then ASCII digits only, within 64 bits. A "-" sign could
// only give zero or less.
std::optional<std::int64_t> positiveWholeNumber(std::string_view piece) {
    // std::from_chars does not accept a plus sign. Only one is removed, so "++3" still fails the
    // digit check.
    if (piece.starts_with('+')) piece.remove_prefix(1);
    if (piece.empty() || !std::ranges::all_of(piece, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    if (std::from_chars(piece.data(), piece.data() + piece.size(), value).ec != std::errc() || value <= 0)
        return std::nullopt;
    return value;
}

// Whether the text was cut to that many bytes.
bool cut(std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return false;
    text = unicodeText::graphemePrefix(text, text.size(), maxBytes);
    return true;
}

}  // namespace

bool isCustom(std::int64_t id) {
    return id >= firstID;
}

std::optional<std::int64_t> nextID(std::span<const std::int64_t> ids) {
    // The pool lasts for this call only, so nothing is reserved: the same ids give the same answer
    // until the caller adds the new one.
    return CustomExerciseIDPool(ids).take();
}

std::string key(std::int64_t id) {
    return fmt::format("custom_{}", id);
}

std::string encode(const Exercise& exercise) {
    return json::dump(Json(exercise.toJson()));
}

Exercise decode(std::string_view bytes) {
    Exercise exercise = Exercise::fromJson(json::parse(bytes));
    // Replaces whatever origin the bytes held, but only after fromJson has accepted it.
    exercise.origin = ExerciseOrigin::custom;
    return exercise;
}

std::string cappedName(std::string_view name) {
    return unicodeText::namePrefix(name, nameLimit, nameBytesLimit);
}

bool capTexts(Exercise& exercise) {
    std::string name = cappedName(exercise.name);
    // The capped name is a prefix of the old one, so a different size means a cut. The sizes must
    // be compared before the move replaces the old name.
    bool changed = name.size() != exercise.name.size();
    exercise.name = std::move(name);
    changed |= cut(exercise.description, textBytesLimit);
    // Pointers let the cut reach the exercise's own texts; an initializer list of the optionals
    // would hold copies.
    for (std::optional<std::string>* text : {&exercise.chapterTitle, &exercise.originNote})
        if (*text) changed |= cut(**text, textBytesLimit);
    for (Exercise::Pattern& pattern : exercise.patterns)
        for (Exercise::Segment& segment : pattern.segments) changed |= cut(segment.text, textBytesLimit);
    return changed;
}

std::optional<std::vector<std::int64_t>> parseMinutes(std::string_view text) {
    std::vector<std::int64_t> seconds;
    std::size_t start = 0;
    // After the last piece start becomes size + 1 and ends the loop. With "5," it first equals
    // size, where substr is still valid and gives an empty piece to skip.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(", ", start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const std::optional<std::int64_t> minutes = positiveWholeNumber(piece);
        // Minutes whose seconds do not fit are refused rather than wrapped.
        if (!minutes || *minutes > std::numeric_limits<std::int64_t>::max() / 60) return std::nullopt;
        seconds.push_back(*minutes * 60);
    }
    if (seconds.empty()) return std::nullopt;
    std::sort(seconds.begin(), seconds.end());
    // std::unique drops only equal neighbours, so the sort has to come first: 300, 120, 120, 600
    // becomes 120, 300, 600.
    seconds.erase(std::unique(seconds.begin(), seconds.end()), seconds.end());
    return seconds;
}

std::string minutesText(std::span<const std::int64_t> seconds) {
    std::string text;
    for (std::int64_t length : seconds) {
        if (!text.empty()) text += ", ";
        // 300 gives "5" and 90 gives "1.5", which parseMinutes does not read back.
        text += length % 60 == 0 ? fmt::format("{}", length / 60)
                                 : numberFormat::fixed(static_cast<double>(length) / 60.0, 1);
    }
    return text;
}

}  // namespace ventaro::CustomExercises
