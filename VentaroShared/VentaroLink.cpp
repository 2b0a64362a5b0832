/*
 * Reads a deep link from text and writes one back. Reading runs in stages: length and characters,
 * scheme, authority, query items, then a choice by host that takes the items this host needs; a
 * stage that fails ends with no link. Escapes are decoded after the text has been split at its
 * delimiters, so an escaped "&" stays part of a value. Writing shares the host names, character
 * classes and UTF-8 check with reading, so a change to one side must be matched on the other.
 */
#include "VentaroShared/VentaroLink.h"

#include <limits>
#include <vector>

#include <fmt/format.h>

namespace ventaro {
namespace {

// Used by both parse and url, so a changed name still round-trips, but links already written with
// the old name stop parsing.
constexpr std::string_view startHost = "start";
constexpr std::string_view categoryHost = "category";
constexpr std::string_view todayHost = "today";
constexpr std::string_view sessionHost = "session";

// The ranges are spelled out so that the locale plays no part and bytes from 0x80 up fail whether
// char is signed or not.
bool isAsciiAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool isUnreserved(char c) { return isAsciiAlphanumeric(c) || std::string_view("-._~").find(c) != std::string_view::npos; }
bool isSubDelimiter(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }
// Without "[" and "]", which only an address host may hold and no link has.
bool isGeneralDelimiter(char c) { return std::string_view(":/?#@").find(c) != std::string_view::npos; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Only the characters a URL may hold, and every "%" starts an escape of two hex digits. Blanks,
// controls and non-ASCII bytes make the text no URL at all.
bool isWellFormed(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: in "%41" the last index is 2 and passes, while
            // "%4" ends too early. percentDecoded relies on this check and reads the two digits
            // without one of its own.
            if (i + 2 >= text.size()) return false;
            if (hexDigit(text[i + 1]) < 0 || hexDigit(text[i + 2]) < 0) return false;
            i += 2;
        } else if (!isUnreserved(c) && !isSubDelimiter(c) && !isGeneralDelimiter(c)) {
            return false;
        }
    }
    return true;
}

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isUTF8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        // The allowed range of the second byte. Some lead bytes narrow it: 0xE0 and 0xF0 raise the
        // low end against overlong forms, 0xED lowers the high end against surrogates and 0xF4
        // against values past U+10FFFF. So ED A0 80 fails because A0 is above 9F.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (byte < 0x80) length = 1;
        else if (byte >= 0xC2 && byte <= 0xDF) length = 2;
        else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            if (byte == 0xE0) low = 0xA0;
            if (byte == 0xED) high = 0x9F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            if (byte == 0xF0) low = 0x90;
            if (byte == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes would be
        // read.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

// Decodes the escapes of well-formed text; nothing else changes ("+" stays "+"). Absent when the
// decoded bytes are not UTF-8.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // "%C3" becomes 12 * 16 + 3 = 195, one byte. Bytes are joined first and checked as
            // UTF-8 afterwards, because one character may span several escapes.
            out.push_back(static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    if (!isUTF8(out)) return std::nullopt;
    return out;
}

// Escapes every byte the parser would not read back as itself inside an item value.
std::string percentEscaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // "&" would end the item and "#" the query, and "%" would start an escape, so these are
        // escaped. "=" may stay, as the parser splits an item at its first "=", which stands
        // before the value.
        const bool keep = isUnreserved(c) || (isSubDelimiter(c) && c != '&') || c == ':' || c == '@' ||
                          c == '/' || c == '?';
        if (keep)
            out.push_back(c);
        else
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return out;
}

struct QueryItem {
    std::optional<std::string> name;   // absent when it does not decode
    std::optional<std::string> value;  // absent for an item without "=" or a value that does not decode
};

// Splits at "&" first and at the first "=" second, and decodes the parts last. Order and
// duplicates are kept, and "a&&b" gives an empty-named item in the middle.
std::vector<QueryItem> queryItems(std::string_view query) {
    std::vector<QueryItem> items;
    if (query.empty()) return items;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = std::min(query.find('&', begin), query.size());
        const std::string_view item = query.substr(begin, end - begin);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            items.push_back({percentDecoded(item), std::nullopt});
        else
            items.push_back({percentDecoded(item.substr(0, equals)), percentDecoded(item.substr(equals + 1))});
        if (end == query.size()) break;
        begin = end + 1;
    }
    return items;
}

// The value of the first item with that name; a later item of the same name is never consulted.
std::optional<std::string> value(const std::vector<QueryItem>& items, std::string_view name) {
    // The first match decides even when it has no value: "category&category=golf" gives nothing.
    // Items whose name did not decode are passed over.
    for (const QueryItem& item : items)
        if (item.name && *item.name == name) return item.value;
    return std::nullopt;
}

// An optional sign and one or more ASCII digits, nothing else, within the 64-bit range.
std::optional<std::int64_t> decimalInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The negative side reaches one further, to 2^63, so that the minimum can be read.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so the magnitude can't overflow. With 922337203685477580 read
        // and 8 to come, the positive limit gives (limit - 8) / 10 = 922337203685477579 and
        // refuses; the negative limit gives ...580 and accepts.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // Two's complement wrap is defined for this conversion and gives the minimum for 2^63.
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace

// The factories take any string unchecked; whether it can be written as a link is decided in url.
VentaroLink VentaroLink::start(std::string category, std::int64_t exercise) {
    return {Start{std::move(category), exercise}};
}
VentaroLink VentaroLink::category(std::string id) { return {Category{std::move(id)}}; }
VentaroLink VentaroLink::today() { return {Today{}}; }
VentaroLink VentaroLink::session() { return {Session{}}; }

std::optional<VentaroLink> VentaroLink::parse(std::string_view text) {
    // The length is tested first, so oversized text is not scanned. The character check must come
    // before any decoding.
    if (text.size() > maxTextLength || !isWellFormed(text)) return std::nullopt;

    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.substr(0, colon) != scheme) return std::nullopt;
    std::string_view rest = text.substr(colon + 1);

    // A host needs an authority: "pneumora:today" has none.
    if (!rest.starts_with("//")) return std::nullopt;
    rest.remove_prefix(2);
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view host = rest.substr(0, authorityEnd);
    // User info goes before the port is looked for, since it may hold a colon itself:
    // "user@today:80" becomes "today:80", then "today".
    if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    if (const std::size_t portColon = host.find(':'); portColon != std::string_view::npos) {
        const std::string_view port = host.substr(portColon + 1);
        // The port must be digits or empty; its value is not used.
        if (port.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        host = host.substr(0, portColon);
    }

    std::string_view query;
    const std::string_view afterAuthority = rest.substr(authorityEnd);
    const std::size_t queryStart = afterAuthority.find_first_of("?#");
    // A "#" that comes before any "?" starts the fragment, so a later "?" belongs to it and the
    // query stays empty.
    if (queryStart != std::string_view::npos && afterAuthority[queryStart] == '?') {
        query = afterAuthority.substr(queryStart + 1);
        query = query.substr(0, std::min(query.find('#'), query.size()));
    }
    const std::vector<QueryItem> items = queryItems(query);

    if (host == startHost) {
        auto category = value(items, "category");
        const auto exerciseText = value(items, "exercise");
        if (!category || !exerciseText) return std::nullopt;
        // Works on the decoded value, so "%2B12" reads as +12.
        const auto exercise = decimalInteger(*exerciseText);
        if (!exercise) return std::nullopt;
        return start(std::move(*category), *exercise);
    }
    if (host == categoryHost) {
        auto id = value(items, "id");
        // "id=" passes with an empty id; a bare "id" has no value and is refused.
        if (!id) return std::nullopt;
        return category(std::move(*id));
    }
    // Path, port, user info, query and fragment are not kept, so url gives the plain form for such
    // a link.
    if (host == todayHost) return today();
    if (host == sessionHost) return session();
    return std::nullopt;
}

std::optional<std::string> VentaroLink::url() const {
    const std::string prefix = fmt::format("{}://", scheme);
    std::string text;
    if (const auto* start = std::get_if<Start>(&destination)) {
        if (!isUTF8(start->category)) return std::nullopt;
        text = fmt::format("{}{}?category={}&exercise={}", prefix, startHost, percentEscaped(start->category),
                           start->exercise);
    } else if (const auto* page = std::get_if<Category>(&destination)) {
        if (!isUTF8(page->id)) return std::nullopt;
        text = fmt::format("{}{}?id={}", prefix, categoryHost, percentEscaped(page->id));
    } else {
        // Covers the two destinations without a payload. A further alternative in the variant
        // needs its own branch, or it would be written as a session link.
        text = prefix + std::string(std::holds_alternative<Today>(destination) ? todayHost : sessionHost);
    }
    // Checked on the finished text, since escaping can triple the length of an id.
    if (text.size() > maxTextLength) return std::nullopt;
    return text;
}

}  // namespace ventaro
