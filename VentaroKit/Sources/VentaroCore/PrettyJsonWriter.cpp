/*
 * Appends indented JSON to the caller's string as each call arrives, keeping only one count per
 * open container. A value goes through beginValue(), which works out from counts_ and afterKey_
 * whether a comma and a new line are due; key() writes those itself for an object member and sets
 * afterKey_ so that the value stays on the key's line. Begin and end calls must pair up, and each
 * member of an object needs key() before its value.
 */
#include "VentaroCore/PrettyJsonWriter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "VentaroCore/Base64.h"
#include "VentaroCore/Json.h"
#include "VentaroCore/Utf8.h"

namespace ventaro {

namespace {
constexpr std::size_t indentWidth = 2;

}  // namespace

void PrettyJsonWriter::newLine() {
    out_ += '\n';
    out_.append(counts_.size() * indentWidth, ' ');
}

void PrettyJsonWriter::beginValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (counts_.empty()) return;  // the document's value
    // The post-increment tests the count before this value, so the first element gets no comma.
    if (counts_.back()++ > 0) out_ += ',';
    newLine();
}

void PrettyJsonWriter::key(std::string_view name) {
    if (counts_.back()++ > 0) out_ += ',';
    newLine();
    appendQuoted(name, name);
    out_ += " : ";
    afterKey_ = true;
}

void PrettyJsonWriter::beginObject() {
    beginValue();
    out_ += '{';
    counts_.push_back(0);
}

void PrettyJsonWriter::endObject() {
    // Read before the pop discards the count. newLine() has to follow the pop, so that the closing
    // brace is indented at the parent's depth.
    const bool empty = counts_.back() == 0;
    counts_.pop_back();
    if (!empty) newLine();
    out_ += '}';
}

void PrettyJsonWriter::beginArray() {
    beginValue();
    out_ += '[';
    counts_.push_back(0);
}

void PrettyJsonWriter::endArray() {
    const bool empty = counts_.back() == 0;
    counts_.pop_back();
    if (!empty) newLine();
    out_ += ']';
}

void PrettyJsonWriter::number(double value, std::string_view what) {
    // Checked before beginValue(), so a refused number leaves no comma or line break behind.
    json::finite(value, what);
    beginValue();
    json::appendNumberText(out_, value);
}

void PrettyJsonWriter::integer(std::int64_t value) {
    beginValue();
    fmt::format_to(std::back_inserter(out_), "{}", value);
}

void PrettyJsonWriter::string(std::string_view text, std::string_view what) {
    beginValue();
    appendQuoted(text, what);
}

void PrettyJsonWriter::appendQuoted(std::string_view text, std::string_view what) {
    out_ += '"';
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // A plain char may be negative for bytes from 0x80 up, which would then pass for control
        // characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const std::size_t length = utf8::sequenceLength(text, i);
            if (length == 0)
                throw EncodingError(fmt::format("The text for \"{}\" is not valid UTF-8.", what));
            out_.append(text.substr(i, length));
            i += length;
            continue;
        }
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '/':
                out_ += "\\/";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (byte < 0x20)
                    fmt::format_to(std::back_inserter(out_), "\\u{:04x}", byte);
                else
                    out_ += c;
        }
        ++i;
    }
    out_ += '"';
}

void PrettyJsonWriter::base64(std::span<const std::uint8_t> bytes) {
    beginValue();
    out_ += '"';
    // Encoded in slices so that the "/" escapes need no copy of the whole text.
    constexpr std::size_t slice = 3 * 1024;
    std::string encoded;
    encoded.reserve(base64::encodedLength(slice));
    // A slice is a multiple of 3 bytes and so encodes without padding; "=" can only follow the
    // last one, and the joined slices equal the encoding of the whole. 10,000 bytes make three
    // slices of 3,072 and one of 784.
    for (std::size_t offset = 0; offset < bytes.size(); offset += slice) {
        encoded.clear();
        base64::append(encoded, bytes.subspan(offset, std::min(slice, bytes.size() - offset)));
        std::size_t start = 0;
        // Copies the runs between slashes: "+/+/Zg==" goes out as "+", "\/", "+", "\/" and then
        // "Zg==".
        for (std::size_t slash = encoded.find('/'); slash != std::string::npos;
             slash = encoded.find('/', start)) {
            out_.append(encoded, start, slash - start);
            out_ += "\\/";
            start = slash + 1;
        }
        out_.append(encoded, start);
    }
    out_ += '"';
}

}  // namespace ventaro
