#pragma once

// Copying a file the user chose into a new file of the app's own, piece by piece, so that a long
// copy can tell how far it got and be stopped between pieces. The source may be reached through a
// link, as a file the user chose may; only a regular file is read (a FIFO, a device or a folder is
// refused without waiting on it). The copy is always a new file: whatever stands under its name,
// a link too, refuses the copy rather than be written through.

#include <cstdint>
#include <filesystem>
#include <functional>

namespace ventaro {

// Called after each piece with the bytes of that piece; what it throws stops the copy.
using CopiedPiece = std::function<void(std::uint64_t bytes)>;

// Throws std::filesystem::filesystem_error naming both files when the copy fails. A copy that
// fails or is stopped leaves nothing of itself.
void copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to,
                   const CopiedPiece& copied = {});

}  // namespace ventaro
