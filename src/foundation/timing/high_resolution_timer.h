// A stopwatch on the performance counter, which either runs or holds a duration.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// Seconds that are given or computed are cut to whole seconds; what does not fit saturates, and 0 / 0 is 0.
// Reading, resuming or computing with a running timer throws, as does a machine without a counter. What is thrown is a
// std::runtime_error* that the catcher deletes.
class CHighResolutionTimer {
public:
    CHighResolutionTimer() : CHighResolutionTimer(0.0) {}
    explicit CHighResolutionTimer(double seconds);

    void SetSeconds(double seconds);
    int64_t GetFrequency();

    void Start();
    void Stop();
    // Runs on from the duration that it holds.
    void Resume();

    double GetSeconds() const;
    // The duration or, while it runs, the counter's value at the start.
    int64_t GetCounts() const { return m_counts; }
    // The seconds, to six significant digits.
    std::string ToString() const;

    CHighResolutionTimer& operator+=(const CHighResolutionTimer& other);
    CHighResolutionTimer& operator-=(const CHighResolutionTimer& other);
    CHighResolutionTimer& operator*=(const CHighResolutionTimer& other);
    CHighResolutionTimer& operator/=(const CHighResolutionTimer& other);

    CHighResolutionTimer operator+(const CHighResolutionTimer& other) const { return Copy() += other; }
    CHighResolutionTimer operator-(const CHighResolutionTimer& other) const { return Copy() -= other; }
    CHighResolutionTimer operator*(const CHighResolutionTimer& other) const { return Copy() *= other; }
    CHighResolutionTimer operator/(const CHighResolutionTimer& other) const { return Copy() /= other; }

    CHighResolutionTimer operator+(double seconds) const { return *this + CHighResolutionTimer(seconds); }
    CHighResolutionTimer operator-(double seconds) const { return *this - CHighResolutionTimer(seconds); }
    CHighResolutionTimer operator*(double seconds) const { return *this * CHighResolutionTimer(seconds); }
    CHighResolutionTimer operator/(double seconds) const { return *this / CHighResolutionTimer(seconds); }

    bool operator==(const CHighResolutionTimer& other) const { return m_counts == other.m_counts; }

private:
    CHighResolutionTimer Copy() const { return *this; }
    void RequireDuration() const;

    int64_t m_frequency = 0;
    int64_t m_counts = 0;
    bool m_holdsDuration = true;
};

std::ostream& operator<<(std::ostream& stream, const CHighResolutionTimer& timer);
std::istream& operator>>(std::istream& stream, CHighResolutionTimer& timer);
