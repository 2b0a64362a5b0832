// Runs Google Benchmark for the benchmarks that need no Qt application object.

#include "RunBenchmarks.h"

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
