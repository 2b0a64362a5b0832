#pragma once

// The events of a JSON document as one line ("{|ka|u1|}|"), from the event reader and from
// nlohmann's parser that the tree readers use, so that the two can be compared.

#include <bit>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "VentaroCore/Json.h"
#include "VentaroCore/JsonEventReader.h"

namespace ventaro::jsonEventsTest {

inline std::string numberEvent(const json::Number& number) {
    if (const auto* integer = std::get_if<std::int64_t>(&number.value)) return fmt::format("i{}", *integer);
    if (const auto* large = std::get_if<std::uint64_t>(&number.value)) return fmt::format("u{}", *large);
    const double real = std::get<double>(number.value);
    return fmt::format("d{:x}{}", std::bit_cast<std::uint64_t>(real), number.integerTooLarge ? "!" : "");
}

// The events of a document as one line, or absent when the reader refuses it.
class Recorder final : public json::EventHandler {
public:
    bool null() override { return add("null"); }
    bool boolean(bool value) override { return add(value ? "true" : "false"); }
    bool number(json::Number value) override { return add(numberEvent(value)); }
    bool string(std::string& value) override { return add("s" + value); }
    bool key(std::string& name) override { return add("k" + name); }
    bool startObject() override { return add("{"); }
    bool endObject() override { return add("}"); }
    bool startArray() override { return add("["); }
    bool endArray() override { return add("]"); }

    std::string events;

private:
    bool add(const std::string& event) {
        events += event + '|';
        return true;
    }
};

inline std::optional<std::string> eventsOf(std::string_view text) {
    Recorder recorder;
    if (!json::readEvents(text, recorder)) return std::nullopt;
    return recorder.events;
}

// The same events from nlohmann's parser, which the tree readers use, after the signed-zero rule.
struct ReferenceRecorder {
    bool null() { return add("null"); }
    bool boolean(bool value) { return add(value ? "true" : "false"); }
    bool number_integer(std::int64_t value) { return add(numberEvent({value})); }
    bool number_unsigned(std::uint64_t value) { return add(numberEvent({value})); }
    bool number_float(double value, const std::string& text) {
        return add(numberEvent({value, text.find_first_of(".eE") == std::string::npos}));
    }
    bool string(std::string& value) { return add("s" + value); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool key(std::string& name) { return add("k" + name); }
    bool start_object(std::size_t) { return add("{"); }
    bool end_object() { return add("}"); }
    bool start_array(std::size_t) { return add("["); }
    bool end_array() { return add("]"); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool add(const std::string& event) {
        events += event + '|';
        return true;
    }
    std::string events;
};

inline std::optional<std::string> referenceEventsOf(std::string_view text) {
    const std::optional<std::string> spelled = json::withSignedZeros(text);
    const std::string_view input = spelled ? std::string_view(*spelled) : text;
    ReferenceRecorder recorder;
    if (!nlohmann::json::sax_parse(input.begin(), input.end(), &recorder)) return std::nullopt;
    return recorder.events;
}

}  // namespace ventaro::jsonEventsTest
