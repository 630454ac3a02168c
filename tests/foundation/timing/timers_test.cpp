/*
 * Checks a timer that holds counts of the performance counter, and functions that reach such
 * timers through integer ids in a map. Measured times are held between raw counter readings, while
 * arithmetic is checked against fixed values. The id test works on the shared map and needs it to
 * be empty at the start, so other tests must not leave timers there.
 */
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "foundation/timing/named_timers.h"
#include "host/os/performance_counter.h"

namespace {

using Timer = CHighResolutionTimer;

int64_t Now() {
    int64_t counts = 0;
    QueryPerformanceCounter(&counts);
    return counts;
}

TEST(TimerTest, MeasuresFromStartAndAddsToADurationFromResume) {
    Timer started(5.0);
    Timer resumed(5.0);
    const int64_t held = resumed.GetCounts();

    // This reading comes before both starts and the last one after both stops, so elapsed is an
    // upper bound for either timer.
    const int64_t before = Now();
    started.Start();
    resumed.Resume();
    // Spins until the counter has moved on, as the measured times could otherwise be 0.
    for (const int64_t tick = Now(); Now() == tick;) continue;
    started.Stop();
    resumed.Stop();
    const int64_t elapsed = Now() - before;

    for (const int64_t measured : {started.GetCounts(), resumed.GetCounts() - held}) {
        EXPECT_GT(measured, 0);
        EXPECT_LE(measured, elapsed);
    }
    EXPECT_EQ(held, 5 * resumed.GetFrequency());
}

TEST(TimerTest, ARunningTimerCannotBeUsed) {
    Timer running;
    running.Start();
    const std::function<void()> uses[] = {
        [&] { running.GetSeconds(); }, [&] { running.ToString(); }, [&] { running.Resume(); },
        [&] { running += Timer(); },   [&] { Timer() / running; },  [&] { running.operator*(2.0); },
    };
    for (const auto& use : uses) {
        try {
            use();
            ADD_FAILURE() << "nothing thrown";
        } catch (std::runtime_error* thrown) {
            // The exception is thrown as a pointer, so the unique_ptr takes it over and deletes it
            // after the comparison.
            EXPECT_STREQ(std::unique_ptr<std::runtime_error>(thrown)->what(),
                         "Error! Timer had not previously been stopped or assigned.");
        }
    }
    // Assigning a value ends the running state, so the timer can be read again without Stop.
    running.SetSeconds(1.0);
    EXPECT_EQ(running.GetSeconds(), 1.0);
}

TEST(TimerTest, CutsToWholeSeconds) {
    // Operands are cut toward zero before the arithmetic: 3 - 1.9 becomes 3 - 1 = 2, and 3 * 2.9
    // becomes 3 * 2 = 6.
    const std::pair<Timer, double> cases[] = {
        {Timer(2.9), 2.0},          {Timer(-2.9), -2.0},        {Timer(1) + Timer(2), 3.0}, {Timer(1) - Timer(3), -2.0},
        {Timer(2) * Timer(3), 6.0}, {Timer(7) / Timer(2), 3.0}, {Timer(1) + 1.9, 2.0},      {Timer(3) - 1.9, 2.0},
        {Timer(3) * 2.9, 6.0},      {Timer(3) / 2.0, 1.0},
    };
    for (const auto& [timer, seconds] : cases) EXPECT_EQ(timer.GetSeconds(), seconds);
    EXPECT_EQ(Timer(2.1), Timer(2.9));
    EXPECT_NE(Timer(2), Timer(3));
}

TEST(TimerTest, SaturatesWhatDoesNotFit) {
    // The divisor 0.5 is cut to 0, so -1 / 0.5 saturates by its sign, while 0 / 0 gives 0.
    const std::pair<Timer, int64_t> cases[] = {
        {Timer(1) / Timer(), INT64_MAX}, {Timer(-1) / 0.5, INT64_MIN},   {Timer() / Timer(), 0},
        {Timer(1e300), INT64_MAX},       {Timer(1e8) * -1e8, INT64_MIN},
    };
    for (const auto& [timer, counts] : cases) EXPECT_EQ(timer.GetCounts(), counts);

    Timer lowest(-1e300);
    // Stopped without a start: a counter reading less the lowest count exceeds int64_t, so the
    // result is pinned to the maximum.
    lowest.Stop();
    EXPECT_EQ(lowest.GetCounts(), INT64_MAX);
}

TEST(TimerTest, GoesThroughStreams) {
    Timer first;
    Timer second;
    std::istringstream("2.9 1234567") >> first >> second;
    std::ostringstream text;
    text << first << ' ' << second;
    EXPECT_EQ(text.str(), "2 1.23457e+06");
}

TEST(NamedTimersTest, AnIdIsOneAboveTheLargestInUse) {
    NamedTimers& timers = GetNamedTimers();
    EXPECT_EQ(CreateNamedTimer(timers), 0);
    EXPECT_EQ(CreateNamedTimer(timers), 1);
    DeleteNamedTimer(timers, 1);
    EXPECT_EQ(CreateNamedTimer(timers), 1);
    // Timer 1 is still there, so the next id is 2 and the gap at 0 stays open.
    DeleteNamedTimer(timers, 0);
    EXPECT_EQ(CreateNamedTimer(GetNamedTimers()), 2);
}

TEST(NamedTimersTest, ReachTheirTimerAndIgnoreUnknownIds) {
    constexpr double kDay = 86400.0;
    NamedTimers timers{{0, Timer(kDay)}};
    CString text;
    EXPECT_EQ(FormatNamedTimerSeconds(timers, text, 0, 3), L"86400.000");

    // Id 7 is not in the map, so these calls must pass without effect.
    for (const int id : {0, 7}) {
        ResumeNamedTimer(timers, id);
        StopNamedTimer(timers, id);
    }
    EXPECT_GE(GetNamedTimerSeconds(timers, 0), kDay);
    // Start drops the day that Resume had kept, which brings the time below kDay.
    for (const int id : {0, 7}) {
        StartNamedTimer(timers, id);
        StopNamedTimer(timers, id);
    }
    EXPECT_LT(GetNamedTimerSeconds(timers, 0), kDay);

    EXPECT_EQ(GetNamedTimerSeconds(timers, 7), -1.0);
    EXPECT_EQ(FormatNamedTimerSeconds(timers, text, 7, 3), L"");
}

}  // namespace
