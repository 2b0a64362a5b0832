#pragma once

// The process's resident memory, now and at its peak, for the memory counters of the benchmarks.

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

// A field of /proc/self/status given in kB ("VmRSS:"), in bytes; 0 when there is none.
inline std::int64_t statusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stoll(line.substr(field.size())) * 1024;
    return 0;
}

// The peak resident memory of the process since the last reset, in bytes.
inline std::int64_t peakResidentBytes() { return statusBytes("VmHWM:"); }

// The resident memory of the process now, in bytes.
inline std::int64_t residentBytes() { return statusBytes("VmRSS:"); }

// Memory that the setup freed is handed back first, so that the peak is the run's own.
inline void resetPeakResident() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}
