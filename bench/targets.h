// The sizes that are measured, and the table that holds the medians against the project's targets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// A city has as many sections as nodes.
inline constexpr int kLargeCity = 100'000;
inline constexpr int kSmallCity = 10'000;
inline constexpr int kManySections = 50'000;
inline constexpr int kFewSections = 5'000;

// Prints each benchmark's median, and at the end the table.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // Both are NaN for a benchmark that was filtered out.
    struct Median {
        double time;
        double peakMiB;
    };
    Median MedianOf(const std::string& function, int size) const;
    double Growth(const std::string& function, int small, int large) const;

    std::map<std::pair<std::string, int>, Median> m_medians;
};
