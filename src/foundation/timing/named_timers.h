// Stopwatches that are addressed by number, so that one place can start what another stops.
#pragma once

#include <map>

#include "foundation/timing/high_resolution_timer.h"
#include "host/os/cstring.h"

using NamedTimers = std::map<int, CHighResolutionTimer>;

// The registry of the process.
NamedTimers& GetNamedTimers();

// Answers the new timer's id: 0 for the first, otherwise one above the largest in use.
int CreateNamedTimer(NamedTimers& timers);

// Each ignores an unknown id.
void DeleteNamedTimer(NamedTimers& timers, int id);
void StartNamedTimer(NamedTimers& timers, int id);
void StopNamedTimer(NamedTimers& timers, int id);
void ResumeNamedTimer(NamedTimers& timers, int id);

// An unknown id gives -1, and the empty text.
double GetNamedTimerSeconds(const NamedTimers& timers, int id);
CString& FormatNamedTimerSeconds(const NamedTimers& timers, CString& text, int id, int decimals);
