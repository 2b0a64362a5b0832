#pragma once

// The folder of data files that ships with the core library. The build copies it beside every
// executable and the install rule puts it in the app's data folder; it is looked up once per
// process, and a process without it cannot run.

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ventaro::ResourceBundle {

inline constexpr std::string_view folderName = "VentaroKit_VentaroCore.bundle";
inline constexpr std::string_view missingMessage = "unable to find bundle named VentaroKit_VentaroCore";

// Where the bundle may sit, in search order: the installed app's data folder, the folder of the
// binary holding this library's code, the running executable's own folder.
std::vector<std::filesystem::path> candidateParents();

// The bundle folder under the first parent that holds one; parents that do not exist are skipped.
std::optional<std::filesystem::path> locate(std::span<const std::filesystem::path> parents);

// locate(), or stop the program with missingMessage.
std::filesystem::path require(std::span<const std::filesystem::path> parents);

// This process's bundle, searched once on first use; stops the program when there is none.
const std::filesystem::path& folder();

}  // namespace ventaro::ResourceBundle
