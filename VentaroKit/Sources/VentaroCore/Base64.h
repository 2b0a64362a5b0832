#pragma once

// Standard Base64 (alphabet with "+" and "/", "=" padding, no line breaks), written straight into
// a text that is being built and read straight from the text that holds it, so that large blobs
// are never copied on the way.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ventaro::base64 {

// The length of the Base64 text of `byteCount` bytes.
std::size_t encodedLength(std::size_t byteCount);

void append(std::string& out, std::span<const std::uint8_t> bytes);

// Absent unless the text is padded Base64 of the standard alphabet, with nothing else in it.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace ventaro::base64
