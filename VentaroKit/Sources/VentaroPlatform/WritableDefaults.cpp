/*
 * Opens a settings file for writing and, when that fails, picks the fallback that loses the least.
 * Content that cannot be decoded is renamed out of the way and a new file takes its place; if the
 * rename fails, or the file cannot be opened for another reason, the settings live in memory. Each
 * fallback comes with a message for the user.
 */
#include "VentaroPlatform/WritableDefaults.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>

#include "VentaroCore/Json.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/JsonFileDefaults.h"

namespace ventaro {
namespace {

constexpr int mostKeptFiles = 100;

// Renames without ever replacing an earlier kept file; the name it got, or the reason it failed.
std::filesystem::path keepAside(const std::filesystem::path& file) {
    for (int number = 1; number <= mostKeptFiles; ++number) {
        const std::filesystem::path aside = damagedFileName(file, number);
        // RENAME_NOREPLACE makes the check for a taken name and the rename one step, so a file
        // that appears in between is not overwritten.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        // Only a taken name leads on to the next number; another error ends the search with the
        // system's text.
        if (errno != EEXIST) throw std::runtime_error(std::strerror(errno));
    }
    throw std::runtime_error("too many damaged settings files are kept beside it");
}

}  // namespace

std::filesystem::path damagedFileName(const std::filesystem::path& file, int number) {
    const std::string suffix = number == 1 ? ".damaged" : fmt::format(".damaged-{}", number);
    return file.parent_path() / (file.stem().string() + suffix + file.extension().string());
}

WritableDefaults openWritableDefaults(const std::filesystem::path& file) {
    try {
        return {std::make_unique<JsonFileDefaults>(file), {}};
    } catch (const DecodingError&) {
        try {
            const std::filesystem::path aside = keepAside(file);
            // The rename has freed the name, so this second open does not meet the damaged content
            // again.
            return {std::make_unique<JsonFileDefaults>(file),
                    fmt::format("The settings file {} was damaged. It is kept as {}, and the settings start afresh.",
                                file.string(), aside.filename().string())};
        } catch (const std::runtime_error& error) {
            // The damaged file still stands under its name, and defaults in memory cannot
            // overwrite it.
            return {std::make_unique<InMemoryDefaults>(),
                    fmt::format("The settings file {} is damaged and could not be kept aside ({}). Changes to "
                                "the settings last until the app quits.",
                                file.string(), error.what())};
        }
    } catch (const std::runtime_error& error) {
        // The content was not found to be damaged here, so the file is left where it is.
        return {std::make_unique<InMemoryDefaults>(),
                fmt::format("{}. Changes to the settings last until the app quits.", error.what())};
    }
}

}  // namespace ventaro
