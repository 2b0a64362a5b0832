#pragma once

// Reads typed values off a fuzzer's bytes; once they run out every value is zero or empty.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace ventaro::fuzz {

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t left() const { return size_; }

    template <class T>
    T take() {
        T value{};
        if (size_ >= sizeof value) {
            std::memcpy(&value, data_, sizeof value);
            data_ += sizeof value;
            size_ -= sizeof value;
        }
        return value;
    }

    // Up to 255 raw bytes, the count read first; not necessarily UTF-8.
    std::string text() {
        const std::size_t length = std::min<std::size_t>(take<std::uint8_t>(), size_);
        std::string value(reinterpret_cast<const char*>(data_), length);
        data_ += length;
        size_ -= length;
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace ventaro::fuzz
