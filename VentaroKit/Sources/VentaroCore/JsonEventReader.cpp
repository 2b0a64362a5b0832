/*
 * Reads a JSON text in one pass without building a tree, reporting values, keys and container ends
 * to an EventHandler as they are met. Open containers are kept in a vector of flags instead of by
 * recursion, so deep nesting does not use up the call stack. Malformed text, or a handler call
 * that returns false, ends the reading with false. Events sent before that are not taken back, so
 * what a handler has gathered is complete only when readEvents returns true.
 */
#include "VentaroCore/JsonEventReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include <locale.h>

#include "VentaroCore/Utf8.h"

namespace ventaro::json {

namespace {

// Multiplying ones by a byte value repeats that value in all eight bytes. highBits keeps the top
// bit of each byte, where the tests below leave their answer.
constexpr std::uint64_t ones = 0x0101010101010101;
constexpr std::uint64_t highBits = 0x8080808080808080;

// Non-zero when one of the eight bytes is zero (never a false "none").
constexpr std::uint64_t hasZeroByte(std::uint64_t word) {
    // Subtracting 1 from a zero byte sets its top bit, and ~word drops bytes whose top bit was set
    // before. The borrow can also mark a 0x01 byte just above a zero one, so use the result only
    // as zero or non-zero, not to locate the byte.
    return (word - ones) & ~word & highBits;
}
// Non-zero when one of the eight bytes ends a plain run of a string: a quote, a backslash, a
// control character or the start of a multi-byte character.
constexpr std::uint64_t hasSpecialByte(std::uint64_t word) {
    // The XOR turns a matching byte into zero. In the third term a byte below 0x20 wraps round: a
    // newline gives 0x0a - 0x20 = 0xea, whose top bit is set.
    return hasZeroByte(word ^ (ones * '"')) | hasZeroByte(word ^ (ones * '\\')) |
           ((word - ones * 0x20) & ~word & highBits) | (word & highBits);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Surrogates are not checked here; readCodePoint has refused or combined them before. U+20AC takes
// the three-byte branch and becomes e2 82 ac.
void appendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xc0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3f));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xe0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (codePoint & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (codePoint & 0x3f));
    }
}

// The correctly rounded double of a number's text, whatever the process's locale; infinite when
// it is beyond a double's range.
double toDouble(std::string_view token) {
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error == std::errc{} && end == token.data() + token.size()) return value;
    // Out of range: strtod tells underflow (a tiny or zero value) from overflow.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // The token is a view into the larger text, while strtod_l needs a terminating NUL, hence the
    // copy.
    const std::string text(token);
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// All methods share the cursor p_ and move it past what they accept. After a failure it stays
// wherever reading stopped, and nothing resets it, so an instance serves for a single read.
class EventReader {
public:
    EventReader(std::string_view text, EventHandler& handler)
        : text_(text), p_(text.data()), end_(text.data() + text.size()), handler_(handler) {}

    // Each turn of the outer loop reads one value. "continue" goes on to the first value inside a
    // container just opened, while "break" leads to the inner loop, which handles what follows a
    // finished value. In [1,{}] the "[" is pushed, 1 is followed by a comma, {} is finished
    // without being pushed, and "]" pops the array, after which the text must end.
    bool read() {
        // A UTF-8 byte order mark at the start is skipped without an event.
        if (text_.starts_with("\xef\xbb\xbf")) p_ += 3;
        std::vector<bool> inObject;  // the open containers, innermost last
        for (;;) {
            // A value.
            skipBlanks();
            if (p_ == end_) return false;
            switch (*p_) {
                case '{':
                    ++p_;
                    if (!handler_.startObject()) return false;
                    skipBlanks();
                    // An empty object is closed here, since readKey insists on a quote. That also
                    // refuses {"a":1,}, where a brace follows the comma.
                    if (p_ != end_ && *p_ == '}') {
                        ++p_;
                        if (!handler_.endObject()) return false;
                        break;
                    }
                    if (!readKey()) return false;
                    inObject.push_back(true);
                    continue;
                case '[':
                    ++p_;
                    if (!handler_.startArray()) return false;
                    skipBlanks();
                    // The end may come without a value only straight after the opening bracket.
                    // After a comma a value is required, so [1,] fails.
                    if (p_ != end_ && *p_ == ']') {
                        ++p_;
                        if (!handler_.endArray()) return false;
                        break;
                    }
                    inObject.push_back(false);
                    continue;
                case '"':
                    ++p_;
                    if (!readString() || !handler_.string(buffer_)) return false;
                    break;
                case 't':
                    if (!literal("true") || !handler_.boolean(true)) return false;
                    break;
                case 'f':
                    if (!literal("false") || !handler_.boolean(false)) return false;
                    break;
                case 'n':
                    if (!literal("null") || !handler_.null()) return false;
                    break;
                // Every other character goes to readNumber, which refuses whatever is neither a
                // minus sign nor a digit.
                default:
                    if (!readNumber()) return false;
            }
            // After a value: the next one of its container, or the ends of containers.
            for (;;) {
                skipBlanks();
                // A NUL byte after the document ends the input, as for the tree readers.
                if (inObject.empty()) return p_ == end_ || *p_ == '\0';
                if (p_ == end_) return false;
                const char c = *p_++;
                if (c == ',') {
                    if (inObject.back() && !readKey()) return false;
                    break;
                }
                // The closing character must fit the innermost container, so [1} fails here.
                if (c != (inObject.back() ? '}' : ']')) return false;
                if (!(inObject.back() ? handler_.endObject() : handler_.endArray())) return false;
                // The inner loop runs on after the pop, so several ends in a row, as in ]]}, are
                // closed one after another.
                inObject.pop_back();
            }
        }
    }

private:
    void skipBlanks() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool literal(std::string_view word) {
        // The length is compared first so that the view never reaches past the end. What follows
        // the word is left to read(), which refuses "truex" at the x.
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    // A key, the colon after it and the blanks before its value.
    bool readKey() {
        skipBlanks();
        if (p_ == end_ || *p_ != '"') return false;
        ++p_;
        if (!readString() || !handler_.key(buffer_)) return false;
        skipBlanks();
        if (p_ == end_ || *p_ != ':') return false;
        ++p_;
        return true;
    }

    // The rest of a string after its opening quote, unescaped into the buffer.
    bool readString() {
        buffer_.clear();
        const char* run = p_;  // the plain text not yet copied
        for (;;) {
            // Skips plain text eight bytes at a time; a word with a special byte, and the last few
            // bytes, are taken singly below. memcpy is used because p_ need not be aligned.
            while (end_ - p_ >= 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, p_, sizeof word);
                if (hasSpecialByte(word) != 0) break;
                p_ += 8;
            }
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                buffer_.append(run, p_);
                ++p_;
                return true;
            }
            if (c == '\\') {
                // The plain text up to the backslash is copied first to keep the order, and run
                // then restarts behind the escape so that its raw spelling is not copied too.
                buffer_.append(run, p_);
                if (!readEscape()) return false;
                run = p_;
            } else if (c < 0x20) {
                return false;
            } else if (c >= 0x80) {
                // A length of 0 refuses the string. Otherwise the whole sequence stays in the run
                // and is copied unchanged with it.
                const std::size_t length =
                    utf8::sequenceLength(text_, static_cast<std::size_t>(p_ - text_.data()));
                if (length == 0) return false;
                p_ += length;
            } else {
                ++p_;
            }
        }
    }

    bool readEscape() {
        ++p_;  // the backslash
        if (p_ == end_) return false;
        switch (*p_++) {
            case '"':
                buffer_ += '"';
                return true;
            case '\\':
                buffer_ += '\\';
                return true;
            case '/':
                buffer_ += '/';
                return true;
            case 'b':
                buffer_ += '\b';
                return true;
            case 'f':
                buffer_ += '\f';
                return true;
            case 'n':
                buffer_ += '\n';
                return true;
            case 'r':
                buffer_ += '\r';
                return true;
            case 't':
                buffer_ += '\t';
                return true;
            case 'u':
                return readCodePoint();
            default:
                return false;
        }
    }

    // Takes exactly four digits, the highest first: "00e9" gives 0xe9. The length check up front
    // covers all four reads.
    bool readHex(std::uint32_t& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(*p_++);
            if (digit < 0) return false;
            out = out << 4 | static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // After "\u": a character, a surrogate pair taking two escapes.
    bool readCodePoint() {
        std::uint32_t codePoint = 0;
        if (!readHex(codePoint)) return false;
        if (codePoint >= 0xdc00 && codePoint <= 0xdfff) return false;  // a low surrogate alone
        if (codePoint >= 0xd800 && codePoint <= 0xdbff) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!readHex(low) || low < 0xdc00 || low > 0xdfff) return false;
            codePoint = 0x10000 + ((codePoint - 0xd800) << 10) + (low - 0xdc00);
        }
        appendUtf8(buffer_, codePoint);
        return true;
    }

    // At least one digit is required, which is what refuses "1." and "1e".
    bool readDigits() {
        if (p_ == end_ || !isDigit(*p_)) return false;
        while (p_ != end_ && isDigit(*p_)) ++p_;
        return true;
    }

    bool readNumber() {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        // A leading zero stands alone. In "01" the 1 is left unread, and read() refuses it as
        // neither a comma nor an end.
        if (p_ != end_ && *p_ == '0')
            ++p_;
        else if (!readDigits())
            return false;
        bool integral = true;
        if (p_ != end_ && *p_ == '.') {
            integral = false;
            ++p_;
            if (!readDigits()) return false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!readDigits()) return false;
        }
        const std::string_view token(start, static_cast<std::size_t>(p_ - start));
        if (integral) {
            // No integer can hold a negative zero, so this one is passed on as a double.
            if (token == "-0") return handler_.number({-0.0});
            std::uint64_t magnitude = 0;
            // The unsigned from_chars accepts no minus sign, so it starts behind it. Digits beyond
            // 64 bits give an error and fall through to the double below.
            const char* digits = start + (negative ? 1 : 0);
            const auto [end, error] = std::from_chars(digits, p_, magnitude);
            if (error == std::errc{} && end == p_) {
                constexpr auto limit = std::uint64_t{1} << 63;  // the magnitude of the lowest int64
                if (!negative) return handler_.number({magnitude});
                // The lowest int64 is mapped directly because its magnitude, 2^63, does not fit an
                // int64 to be negated. Anything lower falls through to the double.
                if (magnitude <= limit)
                    return handler_.number({magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                                                               : -static_cast<std::int64_t>(magnitude)});
            }
        }
        const double value = toDouble(token);
        // "1e400" is refused here, while "1e-400" comes back as a finite zero and is accepted.
        if (!std::isfinite(value)) return false;
        return handler_.number({value, integral});
    }

    // Kept whole beside the cursor because utf8::sequenceLength takes the text and an offset into
    // it.
    std::string_view text_;
    const char* p_;
    const char* end_;
    EventHandler& handler_;
    // Shared by keys and string values: each one overwrites the text of the one before.
    std::string buffer_;
};

}  // namespace

bool readEvents(std::string_view text, EventHandler& handler) {
    return EventReader(text, handler).read();
}

}  // namespace ventaro::json
