#pragma once

// Reads one JSON document in a single pass and hands each value to a handler as it is read, for
// documents too large to build as a tree first. It takes exactly what json::parse takes: RFC 8259
// strictly (well-formed UTF-8, paired surrogate escapes, no comments, nothing but blanks after the
// value, where a NUL byte counts as the end), a UTF-8 byte-order mark before it, any depth of
// nesting; and reads numbers by the same rules: an integer that fits 64 bits as one, a larger one
// as a double, "-0" as −0.0, and a number beyond a double's range fails the document.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace ventaro::json {

struct Number {
    std::variant<std::int64_t, std::uint64_t, double> value;
    bool integerTooLarge = false;  // an integer literal beyond 64 bits, read as a double
};

// Each event returns false to stop the reading; the document then counts as not read.
class EventHandler {
public:
    virtual ~EventHandler() = default;

    virtual bool null() = 0;
    virtual bool boolean(bool value) = 0;
    virtual bool number(Number value) = 0;
    // The text unescaped; the handler may take it.
    virtual bool string(std::string& value) = 0;
    virtual bool key(std::string& name) = 0;
    virtual bool startObject() = 0;
    virtual bool endObject() = 0;
    virtual bool startArray() = 0;
    virtual bool endArray() = 0;
};

// True when the text is one JSON document and the handler took all of it.
bool readEvents(std::string_view text, EventHandler& handler);

}  // namespace ventaro::json
