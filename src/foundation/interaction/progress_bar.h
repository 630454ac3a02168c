// The progress of a long operation, in levels that nest. It is a model only and shows nothing.
#pragma once

#include <vector>

#include "host/os/cstring.h"

namespace TevGis::Utility {

class CCoreProgressBar {
public:
    static CCoreProgressBar* GetInstance();

    // Saves the present level and starts an active one at position 0.
    void PushLevel(const CString& caption, int low, int high);
    // Returns to the outer level and leaves the bar idle, whatever the depth.
    void PopLevel();
    void SaveLevel() { m_savedLevels.push_back(m_level); }
    void RestoreLevel();

    // Only an active bar is shown, and only a shown bar counts steps.
    void Show();
    void Step();

    int IsActive() const { return m_active; }
    int IsVisible() const { return m_visible; }
    int GetStatus() const { return m_level.status; }
    void ClearStatus() { m_level.status = 0; }
    const CString& GetCaption() const { return m_level.caption; }
    // What a person saw last: the caption of the last level that was shown, kept after the level ends.
    const CString& GetShownCaption() const { return m_shownCaption; }
    int GetRangeLow() const { return m_level.low; }
    int GetRangeHigh() const { return m_level.high; }
    int GetPosition() const { return m_level.position; }
    void SetPosition(int position) { m_level.position = position; }

private:
    struct Level {
        int status = 0;
        CString caption;
        int low = 0;
        int high = 0;
        int position = 0;
    };

    bool m_active = false;
    bool m_visible = false;
    Level m_level;
    CString m_shownCaption;
    std::vector<Level> m_savedLevels;
};

// A level of the process's progress bar that lasts as long as this object.
class CProgressLevel {
public:
    CProgressLevel(const CString& caption, int low, int high) {
        CCoreProgressBar::GetInstance()->PushLevel(caption, low, high);
    }
    CProgressLevel(const CProgressLevel&) = delete;
    CProgressLevel& operator=(const CProgressLevel&) = delete;
    ~CProgressLevel() { CCoreProgressBar::GetInstance()->PopLevel(); }
};

}  // namespace TevGis::Utility
