/*
 * Keeps the texts of the latest steps in a queue, oldest in front, each name at most once.
 * RecordStep adds at the back and drops from the front; FindStep falls back to the front for a
 * name it does not know.
 */
#include "topology/storage/undo_storage.h"

#include <algorithm>

#include "data/config/module_configuration.h"

namespace TevGis::Topology {

namespace {

constexpr int kFewestSteps = 10;
constexpr int kDefaultSteps = 20;
constexpr int kMostSteps = 50;

int ConfiguredStepLimit() {
    int limit = kDefaultSteps;
    CModuleConfiguration::GetInstance()->GetSettingInt(L"UNDO_STEPS", limit);
    return limit;
}

}  // namespace

CUndoStorage::CUndoStorage() : CUndoStorage(ConfiguredStepLimit()) {}

// A setting of 5 becomes 10 and one of 80 becomes 50.
CUndoStorage::CUndoStorage(int stepLimit) : m_stepLimit(std::clamp(stepLimit, kFewestSteps, kMostSteps)) {}

void CUndoStorage::RecordStep(const CString& step, const CString& text) {
    // Copied before anything is erased, because the arguments may refer to the very entry that the
    // next line removes.
    Step newest{step, text};
    std::erase_if(m_steps, [&newest](const Step& recorded) { return recorded.name == newest.name; });
    m_steps.push_back(std::move(newest));
    // One step is added per call, so dropping one is enough to return to the limit.
    if (m_steps.size() > m_stepLimit) m_steps.pop_front();
}

const CString* CUndoStorage::FindStep(std::wstring_view step) const {
    static const CString kNoText;
    for (const Step& recorded : m_steps) {
        if (recorded.name == step) return &recorded.text;
    }
    return m_steps.empty() ? &kNoText : &m_steps.front().text;
}

int CUndoStorage::GetStepIndex(std::wstring_view step) const {
    for (int index = 0; index < GetStepCount(); ++index) {
        if (EqualNoCase(m_steps[index].name, step)) return index;
    }
    return -1;
}

void CUndoStorage::KeepCurrentStepOnly() {
    // A newest step without a name leaves the whole record as it is.
    if (!m_steps.empty() && !m_steps.back().name.IsEmpty()) m_steps.erase(m_steps.begin(), m_steps.end() - 1);
}

}  // namespace TevGis::Topology
