// A bounded record of topology texts by step name.
#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "host/os/cstring.h"

namespace TevGis::Topology {

class CUndoStorage {
public:
    // Keeps as many steps as the setting "UNDO_STEPS" says.
    CUndoStorage();
    // The limit is brought into the range 10 to 50.
    explicit CUndoStorage(int stepLimit);

    // The step becomes the newest, also when it was recorded before. Beyond the limit the oldest is dropped.
    void RecordStep(const CString& step, const CString& text);
    // The step's text, else the oldest step's, else an empty text; never null.
    const CString* FindStep(std::wstring_view step) const;

    // Counted from the oldest, without regard to case; -1 when no step matches.
    int GetStepIndex(std::wstring_view step) const;
    bool IsFirstStep(std::wstring_view step) const { return !m_steps.empty() && m_steps.front().name == step; }
    bool IsLastStep(std::wstring_view step) const { return !m_steps.empty() && m_steps.back().name == step; }
    int GetStepCount() const { return static_cast<int>(m_steps.size()); }
    // Discards all steps but the newest, unless that has no name.
    void KeepCurrentStepOnly();

private:
    struct Step {
        CString name;
        CString text;
    };

    std::deque<Step> m_steps;  // oldest first; too few to need an index
    size_t m_stepLimit;
};

}  // namespace TevGis::Topology
