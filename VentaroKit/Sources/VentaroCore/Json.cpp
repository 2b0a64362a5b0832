/*
 * Turns text into nlohmann trees and back, changing the library's exceptions into DecodingError on
 * reading and EncodingError on writing. Text to be parsed first passes through withSignedZeros,
 * because nlohmann would read "-0" as the integer 0 and lose the sign. One template for each
 * direction serves both the sorted and the ordered tree.
 */
#include "VentaroCore/Json.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include <fmt/format.h>

namespace ventaro::json {

namespace {
template <class J>
J parseAs(std::string_view text) {
    try {
        if (const std::optional<std::string> spelled = withSignedZeros(text)) return J::parse(*spelled);
        return J::parse(text);
    } catch (const nlohmann::json::exception& error) {  // also a number too large for a double
        throw DecodingError(fmt::format("The data isn't valid JSON ({}).", error.what()));
    }
}

template <class J>
std::string dumpAs(const J& value) {
    try {
        return value.dump();
    } catch (const nlohmann::json::type_error& error) {  // text that is not valid UTF-8
        throw EncodingError(fmt::format("The value can't be written as JSON ({}).", error.what()));
    }
}
// Tells a whole "-0" from the start of a longer token. "-0.5" and "-0e3" keep their spelling, and
// "-01" stays malformed for the parser to refuse.
bool continuesNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E'; }

}  // namespace

void appendNumberText(std::string& out, double value) {
    // The two zeros compare equal, so only the sign bit tells them apart.
    if (value == 0.0 && std::signbit(value))
        out += "-0.0";
    else
        fmt::format_to(std::back_inserter(out), "{}", value);
}

std::string numberText(double value) {
    std::string out;
    appendNumberText(out, value);
    return out;
}

std::optional<std::string> withSignedZeros(std::string_view text) {
    // A cheap way out for texts without a candidate. A text holding only "-0.5" goes through the
    // scan but still gives an absent result.
    if (text.find("-0") == std::string_view::npos) return std::nullopt;
    std::optional<std::string> spelled;
    bool inString = false;
    std::size_t copied = 0;  // text before this is in `spelled` already
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character cannot end the string
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '0' &&
                   (i + 2 == text.size() || !continuesNumber(text[i + 2])) &&
                   (i == 0 || (text[i - 1] != 'e' && text[i - 1] != 'E'))) {  // not an exponent's
            if (!spelled) spelled.emplace();
            // For [-0,1] this copies "[-0" and adds ".0"; the tail ",1]" follows after the loop,
            // giving [-0.0,1].
            spelled->append(text.substr(copied, i + 2 - copied)).append(".0");
            copied = i + 2;
            ++i;
        }
    }
    if (spelled) spelled->append(text.substr(copied));
    return spelled;
}

Json parse(std::string_view text) { return parseAs<Json>(text); }
OrderedJson parseOrdered(std::string_view text) { return parseAs<OrderedJson>(text); }

std::string dump(const Json& value) { return dumpAs(value); }
std::string dump(const OrderedJson& value) { return dumpAs(value); }

void fail(std::string_view key, std::string_view problem) {
    throw DecodingError(fmt::format("The data couldn't be read: {} for \"{}\".", problem, key));
}

double finite(double value, std::string_view key) {
    if (!std::isfinite(value))
        throw EncodingError(fmt::format("The value for \"{}\" is not a finite number.", key));
    return value;
}

}  // namespace ventaro::json
