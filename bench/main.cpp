// kestil-bench: makes the cities and runs the benchmarks. It takes the options of Google Benchmark.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bench/editing.h"
#include "bench/reading.h"
#include "bench/targets.h"
#include "host/os/large_pages.h"

namespace {

// One run is long enough to be timed; the median comes from the repetitions.
void TimedOnce(benchmark::internal::Benchmark* benchmark) {
    constexpr int kRepetitions = 9;
    benchmark->Iterations(1)->Repetitions(kRepetitions)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Yardstick)->Arg(kLargeCity)->Apply(TimedOnce);
BENCHMARK(ReadPlain)->Arg(kSmallCity)->Arg(kLargeCity)->Apply(TimedOnce);
BENCHMARK(ReadCompressed)->Arg(kLargeCity)->Apply(TimedOnce);
BENCHMARK(CreateSections)->Arg(kFewSections)->Arg(kManySections)->Apply(TimedOnce);

}  // namespace

int main(int argc, char** argv) {
    PreferLargePagesForHeap();  // As kestil-host does, in which the editor would run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        for (const int size : {kSmallCity, kLargeCity}) MakeCityFiles(size);
        TargetReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestil-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
