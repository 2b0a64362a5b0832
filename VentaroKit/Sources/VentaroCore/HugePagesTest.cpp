#include "VentaroCore/HugePages.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

// Only advice: whatever the buffer, its contents stay as they were.
TEST(HugePages, AdviceLeavesEveryBufferAsItWas) {
    preferHugePages(nullptr, 0);
    for (const std::size_t size : {std::size_t{1}, std::size_t{4096}, std::size_t{5} << 20}) {
        std::vector<std::uint8_t> buffer(size);
        for (std::size_t i = 0; i < size; ++i) buffer[i] = static_cast<std::uint8_t>(i * 31 + 7);
        const std::vector<std::uint8_t> before = buffer;
        preferHugePages(buffer.data() + 1, size - 1);  // unaligned on purpose
        EXPECT_EQ(buffer, before) << size;
    }
}

}  // namespace
}  // namespace ventaro
