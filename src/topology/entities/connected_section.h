// A node's reference to one of the sections that meet at it.
#pragma once

#include <iosfwd>

#include "host/os/cstring.h"
#include "topology/entities/network_memo.h"

namespace TevGis::Topology {

class CSection;

class CConnectedSection {
public:
    CConnectedSection() = default;
    explicit CConnectedSection(const CString& guid) : m_sectionGuid(guid) {}

    const CString& GetSectionGuid() const { return m_sectionGuid; }
    void SetSectionGuid(const CString& guid) { m_sectionGuid = guid; }
    // The section of the GUID that the node lists this one under, in the network topology.
    const boost::shared_ptr<CSection>& FindListedSection(const CString& listedGuid) const {
        return m_section.Find(listedGuid);
    }

    // The "cs" element.
    void WriteXml(std::wostream& out) const;
    CString ToXml() const;

private:
    CString m_sectionGuid;
    CNetworkMemo<CSection> m_section;
};

}  // namespace TevGis::Topology
