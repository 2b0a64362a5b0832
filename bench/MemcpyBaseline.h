#pragma once

// The copy speed of the machine as it runs now, so a benchmark of a byte-producing path can
// report its speed as a fraction of memcpy of the same bytes measured in the same run: on a busy
// machine the ratio holds where the absolute figures do not.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// Bytes per second of memcpy between two buffers of `bytes` bytes: the median of 15 copies.
inline double memcpyBytesPerSecond(std::size_t bytes) {
    std::vector<char> from(bytes, 'x');
    std::vector<char> to(bytes);
    std::vector<double> seconds;
    for (int i = 0; i < 15; ++i) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(seconds.begin(), seconds.begin() + 7, seconds.end());
    return static_cast<double>(bytes) / seconds[7];
}

// Wall-clock seconds of a benchmark's timed loop: start it just before the loop, read it after.
class LoopClock {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The counter a benchmark reports: its bytes per second (real time) over memcpy's.
inline void reportOfMemcpy(benchmark::State& state, double bytes, double loopSeconds, std::size_t bytesPerCopy) {
    state.counters["ofMemcpy"] = bytes / loopSeconds / memcpyBytesPerSecond(bytesPerCopy);
}

}  // namespace bench
