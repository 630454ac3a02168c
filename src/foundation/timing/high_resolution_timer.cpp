/*
 * Measures time in one field, m_counts, which is the counter's value at the start while the timer
 * runs and a duration once it is stopped or assigned; m_holdsDuration tells which. Start, Stop and
 * Resume move between the two states, the latter two through NowLess. Arithmetic goes through
 * GetSeconds and SetSeconds, so its results lose their fraction: 1.6 s plus 1.6 s is kept as 3 s.
 */
#include "foundation/timing/high_resolution_timer.h"

#include <sstream>
#include <stdexcept>

#include "host/os/numbers.h"
#include "host/os/performance_counter.h"

namespace {

constexpr char kHardwareError[] =
    "Error! This hardware does not support the time stamp counter necessary for this class to function.";
constexpr char kStateError[] = "Error! Timer had not previously been stopped or assigned.";

// The limits are tested by division, so that a product that would overflow is never formed. At a
// frequency of 1000, 2.9 seconds become 2 and then 2000 counts.
int64_t CountsOfWholeSeconds(double seconds, int64_t frequency) {
    const auto whole = SaturatingCast<int64_t>(seconds);
    if (whole > INT64_MAX / frequency) return INT64_MAX;
    if (whole < INT64_MIN / frequency) return INT64_MIN;
    return whole * frequency;
}

// Turns a start into the duration since, and a duration into the start that lies so far back.
int64_t NowLess(int64_t counts) {
    int64_t now = 0;
    QueryPerformanceCounter(&now);
    // Stopping at 1500 a timer started at 1000 gives 500; resuming that at 1800 gives the start
    // 1300. The comparison avoids the overflow that now - counts would have for a very negative
    // count.
    return counts < now - INT64_MAX ? INT64_MAX : now - counts;
}

}  // namespace

CHighResolutionTimer::CHighResolutionTimer(double seconds) {
    // Comes first, because SetSeconds divides by the frequency.
    GetFrequency();
    SetSeconds(seconds);
}

void CHighResolutionTimer::SetSeconds(double seconds) {
    m_counts = CountsOfWholeSeconds(seconds, m_frequency);
    m_holdsDuration = true;
}

int64_t CHighResolutionTimer::GetFrequency() {
    if (!QueryPerformanceFrequency(&m_frequency)) throw new std::runtime_error(kHardwareError);
    return m_frequency;
}

void CHighResolutionTimer::Start() {
    m_holdsDuration = false;
    QueryPerformanceCounter(&m_counts);
}

void CHighResolutionTimer::Stop() {
    m_counts = NowLess(m_counts);
    m_holdsDuration = true;
}

void CHighResolutionTimer::Resume() {
    // Must precede the change of the flag that it reads.
    RequireDuration();
    m_holdsDuration = false;
    m_counts = NowLess(m_counts);
}

double CHighResolutionTimer::GetSeconds() const {
    RequireDuration();
    return static_cast<double>(m_counts) / static_cast<double>(m_frequency);
}

std::string CHighResolutionTimer::ToString() const {
    std::ostringstream text;
    text << GetSeconds();
    return text.str();
}

CHighResolutionTimer& CHighResolutionTimer::operator+=(const CHighResolutionTimer& other) {
    SetSeconds(GetSeconds() + other.GetSeconds());
    return *this;
}

CHighResolutionTimer& CHighResolutionTimer::operator-=(const CHighResolutionTimer& other) {
    SetSeconds(GetSeconds() - other.GetSeconds());
    return *this;
}

CHighResolutionTimer& CHighResolutionTimer::operator*=(const CHighResolutionTimer& other) {
    SetSeconds(GetSeconds() * other.GetSeconds());
    return *this;
}

CHighResolutionTimer& CHighResolutionTimer::operator/=(const CHighResolutionTimer& other) {
    SetSeconds(GetSeconds() / other.GetSeconds());
    return *this;
}

void CHighResolutionTimer::RequireDuration() const {
    if (!m_holdsDuration) throw new std::runtime_error(kStateError);
}

std::ostream& operator<<(std::ostream& stream, const CHighResolutionTimer& timer) {
    return stream << timer.ToString();
}

std::istream& operator>>(std::istream& stream, CHighResolutionTimer& timer) {
    double seconds = 0.0;
    // A text that is no number leaves 0 here, so the timer is set to 0 and only the stream's state
    // tells of the failure.
    stream >> seconds;
    timer.SetSeconds(seconds);
    return stream;
}
