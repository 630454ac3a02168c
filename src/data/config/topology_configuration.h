// Which topologies exist, which functions they offer and how their nodes are drawn: "topologyConfiguration.xml".
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "data/config/topology.h"
#include "foundation/store/keyed_list.h"

namespace TevGis {

// The first topology of a type or of a name is the one that is found. A copy shares the topologies with its source.
class CTopologyConfiguration final {
public:
    using TopologyPtr = boost::shared_ptr<CTopology>;

    int GetDefaultTopology() const { return m_defaultTopology; }
    int GetDefaultFunction() const { return m_defaultFunction; }

    void AddTopology(const TopologyPtr& topology) { m_topologies.Add(topology); }
    void RemoveTopology(const TopologyPtr& topology) { m_topologies.Remove(topology); }
    // The defaults stay.
    void Clear() { m_topologies.Clear(); }

    TopologyPtr& GetTopology(TopologyPtr& out, int topologyType) const { return out = m_topologies.Find(topologyType); }
    // The name is looked up in lower case, so a name tag with a capital letter is never found.
    TopologyPtr& GetTopologyByName(TopologyPtr& out, std::wstring_view name) const;
    const std::vector<TopologyPtr>& GetTopologies() const { return m_topologies.Items(); }
    const auto& GetTopologiesByType() const { return m_topologies.Index(); }
    const auto& GetTopologiesByName() const { return m_topologies.Index<&CTopology::GetNameTag>(); }

    // Gives the target plain copies of the topologies.
    void CopyTo(CTopologyConfiguration& target) const;

    // Replaces the topologies, leaving out each function that has no layer set; 0 when the text has no configuration.
    // Passes on the ConfigurationFileException* of the layer templates.
    int ReadXml(const CString& text);
    // An unreadable or ill-formed file gives 0 and changes nothing.
    int LoadFromFile(std::wstring_view path);
    void WriteXml(std::wostream& out) const;
    CString ToXml() const;
    int SaveToFile(std::wstring_view path) const;

    // The built-in list of node types for auxiliary nodes, or else for a function; empty when there is none.
    CString& GetDefaultNodeTypes(CString& out, int auxNodes, int function) const;
    CString& GetCodeText(CString& out, int code) const;
    CString& GetCodeText2(CString& out, int code) const { return GetCodeText(out, code); }

private:
    int m_defaultTopology = kPolygonTopology;
    int m_defaultFunction = 0;
    KeyedList<CTopology, &CTopology::GetTopologyType, &CTopology::GetNameTag> m_topologies;
};

}  // namespace TevGis
