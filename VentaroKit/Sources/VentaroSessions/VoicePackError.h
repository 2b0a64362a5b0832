#pragma once

// A file error of importing or removing a voice pack, told as a sentence for the user: what() says
// what went wrong and with which of the user's files, never the pack's hidden copies.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ventaro {

class VoicePackError : public std::filesystem::filesystem_error {
public:
    VoicePackError(const std::string& sentence, const std::filesystem::path& file, std::error_code code)
        : filesystem_error(sentence, file, code), sentence_(sentence) {}

    const char* what() const noexcept override { return sentence_.what(); }

private:
    std::runtime_error sentence_;  // copied without throwing, as an exception must be
};

}  // namespace ventaro
