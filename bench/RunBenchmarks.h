#pragma once

// Runs the benchmark cases a program registered. A case that throws ends the program with a
// message and exit code 1, as a normal end: the temporary folders of the cases and the program
// (StoreFolder) are removed on the way, where an exception leaving main would end it at once.

#include <cstdio>
#include <exception>

#include <benchmark/benchmark.h>

inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    int code = 0;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "A benchmark stopped: %s\n", error.what());
        code = 1;
    }
    benchmark::Shutdown();
    return code;
}
