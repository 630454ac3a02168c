// The benchmarks of reading a city. Each is a whole process, timed from its start to its end.
#pragma once

#include <benchmark/benchmark.h>

inline constexpr char kPeakMemoryCounter[] = "peak_MiB";

// Writes the files of a city of that many nodes into the build folder. Throws when it cannot.
void MakeCityFiles(int size);

// The argument of each is the size of a city whose files were made.
void Yardstick(benchmark::State& state);
void ReadPlain(benchmark::State& state);
void ReadCompressed(benchmark::State& state);
