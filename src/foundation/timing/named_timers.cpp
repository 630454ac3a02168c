/*
 * Keeps timers in a map ordered by id and passes each call to the timer that FindTimer looks up.
 * Its null result means an unknown id, but a known timer in the wrong state still throws from
 * Resume or GetSeconds.
 */
#include "foundation/timing/named_timers.h"

#include "host/os/format.h"

namespace {

constexpr double kNoSuchTimer = -1.0;

// A template, so that a const map yields a pointer to a const timer.
template <class Timers>
auto* FindTimer(Timers& timers, int id) {
    const auto found = timers.find(id);
    return found == timers.end() ? nullptr : &found->second;
}

}  // namespace

NamedTimers& GetNamedTimers() {
    static NamedTimers timers;
    return timers;
}

int CreateNamedTimer(NamedTimers& timers) {
    // The map is sorted, so its last key is the largest. Ids 0, 1 and 4 give 5; once 4 is deleted
    // the next is 2, so an id can come back.
    const int id = timers.empty() ? 0 : timers.rbegin()->first + 1;
    timers.try_emplace(id);
    return id;
}

void DeleteNamedTimer(NamedTimers& timers, int id) {
    timers.erase(id);
}

void StartNamedTimer(NamedTimers& timers, int id) {
    if (auto* timer = FindTimer(timers, id)) timer->Start();
}

void StopNamedTimer(NamedTimers& timers, int id) {
    if (auto* timer = FindTimer(timers, id)) timer->Stop();
}

void ResumeNamedTimer(NamedTimers& timers, int id) {
    if (auto* timer = FindTimer(timers, id)) timer->Resume();
}

double GetNamedTimerSeconds(const NamedTimers& timers, int id) {
    const auto* timer = FindTimer(timers, id);
    return timer ? timer->GetSeconds() : kNoSuchTimer;
}

CString& FormatNamedTimerSeconds(const NamedTimers& timers, CString& text, int id, int decimals) {
    const auto* timer = FindTimer(timers, id);
    return text = timer ? FormatText(L"%.*f", decimals, timer->GetSeconds()) : CString();
}
