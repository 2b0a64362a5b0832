#pragma once

// Writes pretty-printed JSON straight into a text, value by value, for documents too large to
// build as a tree first. The caller writes keys in the order they should appear. Texts are written
// as they are except for the escapes JSON needs, and "/" is written "\/"; numbers in their shortest
// form that reads back the same (a whole value without ".0", −0.0 as "-0.0"). A number that is not finite or a
// text that is not UTF-8 throws EncodingError, which leaves the document unfinished.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ventaro {

class PrettyJsonWriter {
public:
    explicit PrettyJsonWriter(std::string& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value of the current object.
    void key(std::string_view name);

    // `what` names the value in an error.
    void number(double value, std::string_view what);
    void integer(std::int64_t value);
    void string(std::string_view text, std::string_view what);
    // Bytes as a text of padded standard Base64.
    void base64(std::span<const std::uint8_t> bytes);

private:
    void beginValue();
    void newLine();
    void appendQuoted(std::string_view text, std::string_view what);

    std::string& out_;
    std::vector<std::size_t> counts_;  // values written so far in each open container
    bool afterKey_ = false;
};

}  // namespace ventaro
