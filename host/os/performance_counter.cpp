#include "host/os/performance_counter.h"

#include <ctime>

namespace {

constexpr int64_t kCountsPerSecond = 10'000'000;
constexpr int64_t kNanosecondsPerCount = 1'000'000'000 / kCountsPerSecond;

}  // namespace

BOOL QueryPerformanceFrequency(int64_t* frequency) {
    if (clock_getres(CLOCK_MONOTONIC, nullptr) != 0) return FALSE;
    *frequency = kCountsPerSecond;
    return TRUE;
}

BOOL QueryPerformanceCounter(int64_t* counts) {
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return FALSE;
    *counts = now.tv_sec * kCountsPerSecond + now.tv_nsec / kNanosecondsPerCount;
    return TRUE;
}
