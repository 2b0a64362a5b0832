#include "VentaroCore/Json.h"

#include <fmt/format.h>

namespace ventaro::json {

namespace {
template <class J>
J parseAs(std::string_view text) {
    try {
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
}  // namespace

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
