// One question on the host's command line, and the kind that asks for a point.
#pragma once

#include "host/geometry/point.h"
#include "host/os/cstring.h"

namespace TevGis::Utility {

class ICommandPrompt {
public:
    // What Prompt answers.
    enum Answer : int { kCancelled = 0, kEmpty = 1, kKeyword = 2, kPoint = 3 };

    // Blanks separate the keywords, which the user may type instead of an answer.
    ICommandPrompt(const wchar_t* message, const wchar_t* keywords) : m_keywords(keywords), m_message(message) {}

    // The setters answer 0.
    virtual const wchar_t* GetKeywords() const { return m_keywords.GetString(); }
    virtual int SetKeywords(const wchar_t* keywords);
    virtual const wchar_t* GetMessage() const { return m_message.GetString(); }
    virtual int SetMessage(const wchar_t* message);

    // The keyword typed last; IsInput minds its case.
    virtual const wchar_t* GetInput() const { return m_input.GetString(); }
    virtual bool IsInput(const wchar_t* keyword) const { return m_input == CString(keyword); }

    virtual int Prompt() = 0;
    virtual ~ICommandPrompt() = default;

protected:
    CString m_keywords;
    CString m_message;
    CString m_input;
};

class CCommandPrompt_Point : public ICommandPrompt {
public:
    using ICommandPrompt::ICommandPrompt;
    CCommandPrompt_Point(const wchar_t* message, const wchar_t* keywords, const AcGePoint3d& basePoint);

    // A point also becomes the host's last point.
    int Prompt() override;
    const AcGePoint3d& GetPoint() const { return m_point; }

    // While the base point is in use, a rubber band runs from it to the cursor. Setting it puts it in use.
    const AcGePoint3d& GetBasePoint() const { return m_basePoint; }
    void SetBasePoint(const AcGePoint3d& point);
    void SetUseBasePoint(bool use) { m_useBasePoint = use; }

    void SetDashed(bool dashed) { m_dashed = dashed; }
    void SetNoLimitsCheck(bool noLimitsCheck) { m_noLimitsCheck = noLimitsCheck; }
    void SetAllowEmpty(bool allowEmpty) { m_allowEmpty = allowEmpty; }

    // Forgets the picked point and the three options above; the base point stays.
    void Reset();

private:
    int InputFlags() const;

    AcGePoint3d m_point;
    AcGePoint3d m_basePoint;
    bool m_useBasePoint = false;
    bool m_dashed = false;
    bool m_noLimitsCheck = false;
    bool m_allowEmpty = false;
};

}  // namespace TevGis::Utility
