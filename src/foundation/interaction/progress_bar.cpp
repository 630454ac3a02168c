#include "foundation/interaction/progress_bar.h"

namespace TevGis::Utility {

CCoreProgressBar* CCoreProgressBar::GetInstance() {
    static CCoreProgressBar instance;
    return &instance;
}

void CCoreProgressBar::PushLevel(const CString& caption, int low, int high) {
    SaveLevel();
    m_active = true;
    m_level = {.status = m_level.status, .caption = caption, .low = low, .high = high, .position = 0};
}

void CCoreProgressBar::PopLevel() {
    m_active = false;
    m_visible = false;
    ClearStatus();
    RestoreLevel();
}

void CCoreProgressBar::RestoreLevel() {
    if (m_savedLevels.empty()) return;
    m_level = std::move(m_savedLevels.back());
    m_savedLevels.pop_back();
}

void CCoreProgressBar::Show() {
    if (!m_active) return;
    m_visible = true;
    m_shownCaption = m_level.caption;
}

void CCoreProgressBar::Step() {
    if (m_visible) ++m_level.position;
}

}  // namespace TevGis::Utility
