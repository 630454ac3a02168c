// The benchmark of the topology editor.
#pragma once

#include <benchmark/benchmark.h>

// The editor creates, names and draws the sections between the nodes of a city. The argument is their number.
void CreateSections(benchmark::State& state);
