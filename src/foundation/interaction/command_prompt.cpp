#include "foundation/interaction/command_prompt.h"

#include "host/database/group_codes.h"
#include "host/editor/input.h"
#include "host/editor/system_variables.h"
#include "host/os/format.h"

namespace TevGis::Utility {

int ICommandPrompt::SetKeywords(const wchar_t* keywords) {
    m_keywords = keywords;
    return 0;
}

int ICommandPrompt::SetMessage(const wchar_t* message) {
    m_message = message;
    return 0;
}

CCommandPrompt_Point::CCommandPrompt_Point(const wchar_t* message, const wchar_t* keywords,
                                           const AcGePoint3d& basePoint)
    : ICommandPrompt(message, keywords), m_basePoint(basePoint), m_useBasePoint(true) {}

int CCommandPrompt_Point::Prompt() {
    acedInitGet(InputFlags(), GetKeywords());
    AcGePoint3d point;
    switch (acedGetPoint(m_useBasePoint ? &m_basePoint : nullptr, FormatText(L"\n%s: ", GetMessage()), point)) {
    case RTNORM:
        m_point = point;
        acedSetVar(L"LASTPOINT", point);
        return kPoint;
    case RTNONE: return kEmpty;
    case RTKWORD: acedGetInput(m_input); return kKeyword;
    default: return kCancelled;
    }
}

void CCommandPrompt_Point::SetBasePoint(const AcGePoint3d& point) {
    m_basePoint = point;
    m_useBasePoint = true;
}

void CCommandPrompt_Point::Reset() {
    m_point = AcGePoint3d::kOrigin;
    m_dashed = m_noLimitsCheck = m_allowEmpty = false;
}

int CCommandPrompt_Point::InputFlags() const {
    return (m_allowEmpty ? 0 : RSG_NONULL) | (m_noLimitsCheck ? RSG_NOLIM : 0) | (m_dashed ? RSG_DASH : 0);
}

}  // namespace TevGis::Utility
