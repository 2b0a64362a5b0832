#pragma once

// The process's peak resident memory, for the "peakMB" counters of the benchmarks.

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

// The peak resident memory of the process since the last reset, in bytes.
inline std::int64_t peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
    return 0;
}

// Memory that the setup freed is handed back first, so that the peak is the run's own.
inline void resetPeakResident() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}
