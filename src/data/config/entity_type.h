// One type of entity that belongs to a topology.
#pragma once

#include <iosfwd>

#include "host/os/cstring.h"

namespace TevGis {

class CEntityType final {
public:
    int GetType() const { return m_type; }
    void SetType(int value) { m_type = value; }
    bool IsSpecialType() const;

    // Setting the message number sets its text too.
    int GetMsgName() const { return m_msgName; }
    void SetMsgName(int message);
    const CString& GetMsgNameText() const { return m_nameText; }

    // The "entityType" element.
    void WriteXml(std::wostream& out) const;
    CString ToXml() const;

private:
    int m_type = 0;
    int m_msgName = 0;
    CString m_nameText;
};

}  // namespace TevGis
