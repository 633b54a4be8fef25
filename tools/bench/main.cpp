#include "base/log.h"
#include "platform/heap.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) try {
    duskhold::platform::tuneHeap(argv); // As the game does.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // An orderly exit, which also ends the testbed's X server.
    duskhold::logToStandardError(std::string("duskhold-bench: ") + error.what());
    return EXIT_FAILURE;
}
