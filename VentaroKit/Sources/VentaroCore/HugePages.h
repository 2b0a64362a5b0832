#pragma once

// Asks the kernel to back a large buffer with huge pages where it can, so that filling it takes
// one page fault per 2 MiB rather than per 4 KiB. Only the whole huge pages inside the buffer are
// advised; elsewhere, on small buffers and where the kernel cannot, nothing changes.

#include <cstddef>

namespace ventaro {

void preferHugePages(void* data, std::size_t size) noexcept;

}  // namespace ventaro
