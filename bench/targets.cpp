/*
 * Collects the median of each benchmark as it is reported and prints them at the end against fixed
 * targets. ReportRuns files a median under its function and size, and Finalize combines them into
 * ratios. A benchmark without a median yields NaN, which carries through the arithmetic until
 * PrintRow drops the row.
 */
#include "bench/targets.h"

#include <cmath>
#include <cstdio>

#include "bench/reading.h"

namespace {

struct Unit {
    const char* name;
    int decimals;
};
constexpr Unit kTimes{"times", 2};
constexpr Unit kMiB{"MiB", 0};

void PrintRow(const char* what, Unit unit, double measured, double must, double aim) {
    if (std::isnan(measured)) return;
    // Lower is better, and the limits themselves count as reached. With 3 and 2 as limits, 1.8
    // reaches the aim, 2.5 is reached and 3.1 is missed.
    const char* verdict = measured <= aim ? "aim reached" : measured <= must ? "reached" : "MISSED";
    std::printf("%-62s %6.*f %-5s %11g %6g   %s\n", what, unit.decimals, measured, unit.name, must, aim, verdict);
}

}  // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.aggregate_name != "median") continue;
        const auto peak = run.counters.find(kPeakMemoryCounter);
        // The arguments are the size alone, as text, because each benchmark is registered with
        // one.
        m_medians[{run.run_name.function_name, std::stoi(run.run_name.args)}] = {
            run.GetAdjustedRealTime(), peak == run.counters.end() ? NAN : peak->second.value};
        ConsoleReporter::ReportRuns({run});
    }
}

void TargetReporter::Finalize() {
    const double yardstick = MedianOf("Yardstick", kLargeCity).time;
    const Median plain = MedianOf("ReadPlain", kLargeCity);
    const Median compressed = MedianOf("ReadCompressed", kLargeCity);

    std::printf("\n%-62s %12s %11s %6s\n", "what", "median", "must reach", "aim");
    PrintRow("kestil-host DRAWING test, whole process, against the yardstick", kTimes, plain.time / yardstick, 3, 2);
    PrintRow("its peak memory", kMiB, plain.peakMiB, 412, 350);
    PrintRow("the same with the topology stored compressed", kTimes, compressed.time / yardstick, 3.5, 2.5);
    PrintRow("time for each entity at 100,000 nodes against 10,000", kTimes,
             Growth("ReadPlain", kSmallCity, kLargeCity), 1.2, 1.1);
    PrintRow("time for each section, editor creating 50,000 against 5,000", kTimes,
             Growth("CreateSections", kFewSections, kManySections), 1.3, 1.2);
}

TargetReporter::Median TargetReporter::MedianOf(const std::string& function, int size) const {
    const auto found = m_medians.find({function, size});
    return found == m_medians.end() ? Median{NAN, NAN} : found->second;
}

// By how much the time for one item grows from the small size to the large one.
double TargetReporter::Growth(const std::string& function, int small, int large) const {
    // With 80 ms for 10,000 and 1,000 ms for 100,000, the time for one item grows from 0.008 to
    // 0.01 ms, a factor of 1.25.
    return (MedianOf(function, large).time / large) / (MedianOf(function, small).time / small);
}
