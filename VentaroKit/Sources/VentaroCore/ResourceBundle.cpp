/*
 * Finds the data folder by listing the parents it may sit under and taking the first that holds
 * it. folder() runs that search through candidateParents(), require() and locate(), and keeps the
 * answer for the life of the process. File system lookups report through error codes, so a path
 * that cannot be read counts as no match instead of throwing.
 */
#include "VentaroCore/ResourceBundle.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace ventaro::ResourceBundle {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> executableFolder() {
    std::error_code error;
    // On Linux this link points to the running program's file, whatever the working directory.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return executable.parent_path();
}

// The binary that holds this function: the executable when the library is linked statically,
// the shared library otherwise.
std::optional<fs::path> codeFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&codeFolder), &info) == 0 || info.dli_fname == nullptr ||
        *info.dli_fname == '\0')
        return std::nullopt;
    std::error_code error;
    // The loader may report a relative or linked path; canonical() makes it absolute and resolves
    // the links before the parent is taken.
    const fs::path binary = fs::canonical(info.dli_fname, error);
    if (error) return std::nullopt;
    return binary.parent_path();
}

}  // namespace

std::vector<fs::path> candidateParents() {
    std::vector<fs::path> parents;
    const std::optional<fs::path> executable = executableFolder();
    if (executable)
        parents.push_back((*executable / VENTARO_INSTALLED_DATA_FROM_BINARIES).lexically_normal());
    // With static linking this is the executable's folder, which then appears twice in the list.
    if (std::optional<fs::path> code = codeFolder()) parents.push_back(*code);
    if (executable) parents.push_back(*executable);
    return parents;
}

std::optional<fs::path> locate(std::span<const fs::path> parents) {
    for (const fs::path& parent : parents) {
        std::error_code error;
        if (!fs::is_directory(parent, error)) continue;
        fs::path bundle = parent / folderName;
        if (fs::is_directory(bundle, error)) return bundle;
    }
    return std::nullopt;
}

fs::path require(std::span<const fs::path> parents) {
    if (std::optional<fs::path> bundle = locate(parents)) return *bundle;
    // A string_view need not end in a NUL, so the length is passed as the precision, which must be
    // an int.
    std::fprintf(stderr, "Fatal error: %.*s\n", static_cast<int>(missingMessage.size()),
                 missingMessage.data());
    std::abort();
}

const fs::path& folder() {
    // A local static is initialised once even when several threads arrive together, and the
    // returned reference stays valid between calls.
    static const fs::path bundle = require(candidateParents());
    return bundle;
}

}  // namespace ventaro::ResourceBundle
