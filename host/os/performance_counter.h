// A fine clock that only runs forward, for measuring durations.
#pragma once

#include <cstdint>

#include "host/os/types.h"

// Counts per second; FALSE on a machine without such a clock.
BOOL QueryPerformanceFrequency(int64_t* frequency);
BOOL QueryPerformanceCounter(int64_t* counts);
