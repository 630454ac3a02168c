// A node's reference to one of the sections that meet at it.
#pragma once

#include <iosfwd>

#include "host/os/cstring.h"

namespace TevGis::Topology {

class CConnectedSection {
public:
    CConnectedSection() = default;
    explicit CConnectedSection(const CString& guid) : m_sectionGuid(guid) {}

    const CString& GetSectionGuid() const { return m_sectionGuid; }
    void SetSectionGuid(const CString& guid) { m_sectionGuid = guid; }

    // The "cs" element.
    void WriteXml(std::wostream& out) const;
    CString ToXml() const;

private:
    CString m_sectionGuid;
};

}  // namespace TevGis::Topology
