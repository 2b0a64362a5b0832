/*
 * Implements the text operations on top of ICU. The case, folding, word and trimming functions
 * convert UTF-8 to ICU's UTF-16 string, work on that and convert back. Their indexes count 16-bit
 * units, so loops advance with moveIndex32, which steps over a surrogate pair as one code point.
 * The prefix functions instead find a byte offset in the original UTF-8 and copy up to it. Case
 * mapping uses the root locale, so results do not vary with the user's settings.
 */
#include "VentaroCore/UnicodeText.h"

#include <memory>
#include <vector>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

namespace ventaro::unicodeText {

namespace {
icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Characters that do not end a word for capitalising.
bool keepsWordOpen(UChar32 c) {
    return c == U'\'' || c == U'\u2019' || c == U'.' || c == U':';
}
}  // namespace

std::string lowercased(std::string_view text) {
    std::string out;
    fromUtf8(text).toLower(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

// Walks the code points with one flag telling whether a word is open. A digit does not open one,
// so "3rd.ROUND" becomes "3Rd.round": the r is the first letter, and the full stop keeps the word
// open for what follows.
std::string capitalized(std::string_view text) {
    const icu::UnicodeString unicode = fromUtf8(text);
    icu::UnicodeString result;
    bool inWord = false;
    for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1)) {
        const UChar32 c = unicode.char32At(i);
        if (u_isalpha(c)) {
            // A string rather than a code point, because upper-casing can lengthen a letter: ß
            // becomes SS. Mapping letters one at a time also means that a sigma at the end of a
            // word becomes σ, not ς.
            icu::UnicodeString letter(c);
            result.append(inWord ? letter.toLower(icu::Locale::getRoot())
                                 : letter.toUpper(icu::Locale::getRoot()));
            inWord = true;
        } else {
            result.append(c);
            // Such a character can only keep a word open, not start one: the opening quote in
            // "'QUOTED'" leaves the flag false, so the Q is still raised.
            inWord = inWord && keepsWordOpen(c);
        }
    }
    std::string out;
    result.toUTF8String(out);
    return out;
}

std::string sentenceCased(std::string_view text) {
    const icu::UnicodeString lower = fromUtf8(text).toLower(icu::Locale::getRoot());
    if (lower.isEmpty()) return {};
    // One or two units, so that a first character outside the basic plane is not split.
    const int32_t firstEnd = lower.moveIndex32(0, 1);
    icu::UnicodeString first = lower.tempSubString(0, firstEnd);
    first.toUpper(icu::Locale::getRoot()).append(lower.tempSubString(firstEnd));
    std::string out;
    first.toUTF8String(out);
    return out;
}

std::string folded(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return lowercased(text);  // ICU data missing: still fold case
    // Case folding turns ß into ss, and the decomposition then splits é into e and a separate
    // accent. Without that split the loop below would find no mark to drop. The decomposition is
    // the canonical one, which leaves ₂ as it is.
    const icu::UnicodeString decomposed = nfd->normalize(fromUtf8(text).foldCase(), status);
    icu::UnicodeString result;
    for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) result.append(c);
    }
    std::string out;
    result.toUTF8String(out);
    return out;
}

std::vector<std::string> words(std::string_view text) {
    const icu::UnicodeString unicode = fromUtf8(text);
    std::vector<std::string> out;
    icu::UnicodeString word;
    // Moves the collected word to the output and empties it; the early return keeps a run of
    // blanks from producing empty pieces.
    const auto flush = [&] {
        if (word.isEmpty()) return;
        out.emplace_back();
        word.toUTF8String(out.back());
        word.remove();
    };
    for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1)) {
        const UChar32 c = unicode.char32At(i);
        if (u_isUWhiteSpace(c)) {
            flush();
        } else {
            word.append(c);
        }
    }
    // The last word has no whitespace after it to trigger the flush.
    flush();
    return out;
}

std::string trimmed(std::string_view text) {
    const icu::UnicodeString unicode = fromUtf8(text);
    int32_t begin = 0;
    int32_t end = unicode.length();
    while (begin < end && u_isUWhiteSpace(unicode.char32At(begin))) begin = unicode.moveIndex32(begin, 1);
    // The end is exclusive, so the character tested is the one before it. For a text of blanks
    // only, the first loop has already brought begin up to end, and the result is empty.
    while (end > begin && u_isUWhiteSpace(unicode.char32At(unicode.moveIndex32(end, -1))))
        end = unicode.moveIndex32(end, -1);
    std::string out;
    unicode.tempSubStringBetween(begin, end).toUTF8String(out);
    return out;
}

namespace {

// Where each user-perceived character ends, in UTF-16 units of the text.
std::vector<int32_t> graphemeEnds(const icu::UnicodeString& unicode) {
    std::vector<int32_t> ends;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without break data every code point counts as a character of its own.
    if (U_FAILURE(status) || !clusters) {
        // The index moves first and the new position is stored, so the entry is the end of the
        // code point, not its start.
        for (int32_t i = 0; i < unicode.length();) ends.push_back(i = unicode.moveIndex32(i, 1));
        return ends;
    }
    clusters->setText(unicode);
    // The first call to next gives the end of the first character, not 0, so there is one entry
    // per character and none for an empty text.
    for (int32_t at = clusters->next(); at != icu::BreakIterator::DONE; at = clusters->next()) ends.push_back(at);
    return ends;
}

}  // namespace

std::size_t graphemeCount(std::string_view text) { return graphemeEnds(fromUtf8(text)).size(); }

std::string graphemePrefix(std::string_view text, std::size_t count) {
    // The text's own size as the limit never cuts anything off.
    return graphemePrefix(text, count, text.size());
}

std::string graphemePrefix(std::string_view text, std::size_t count, std::size_t maxBytes) {
    // Every character takes at least a byte: a text no longer in bytes is whole.
    if (text.size() <= count && text.size() <= maxBytes) return std::string(text);
    // Reads the UTF-8 in place and only as far as the prefix goes: a text may be megabytes long.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, decltype(&utext_close)> utf8(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), &utext_close);
    const std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // One status runs through all three ICU calls, so a failure in any of them leads to the code
    // point path below.
    if (U_SUCCESS(status) && clusters) clusters->setText(utf8.get(), status);
    const bool byClusters = U_SUCCESS(status) && clusters;
    std::size_t end = 0;
    // Stopping at the end of the text also keeps next from being called there, where it would
    // return DONE, a negative value.
    for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) {
        std::size_t next = end;
        if (byClusters) {
            // Over a UTF-8 UText the boundaries are byte offsets, so they compare directly with
            // the byte limit.
            next = static_cast<std::size_t>(clusters->next());
        } else {
            // Without break data every code point counts as a character of its own.
            do ++next;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80);
        }
        // A character that would pass the byte limit is left out whole.
        if (next > maxBytes) break;
        // Two accented letters of 3 bytes each with a limit of 5: the first ends at 3 and is
        // taken, the second would end at 6 and stops the loop.
        end = next;
    }
    return std::string(text.substr(0, end));
}

std::string namePrefix(std::string_view text, std::size_t count, std::size_t maxBytes) {
    std::string prefix = graphemePrefix(text, count, maxBytes);
    // An empty prefix is right when nothing was asked for or the text is empty. Past this check
    // the text is longer than the limit, so reading the byte at the limit below stays in range.
    if (!prefix.empty() || count == 0 || text.size() <= maxBytes) return prefix;
    // Back from the limit to the first byte of a code point.
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // For an e followed by marks of 2 bytes and a limit of 400, byte 400 is the second half of a
    // mark, so the cut moves back to 399. If even the first code point is too long, the cut
    // reaches 0 and the result is empty.
    return std::string(text.substr(0, end));
}

}  // namespace ventaro::unicodeText
