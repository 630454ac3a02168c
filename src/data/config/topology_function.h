// One network function of a topology, with the graphics of the kinds of node that it draws.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "data/config/node_gfx.h"
#include "data/config/topology_type.h"
#include "foundation/store/keyed_list.h"

namespace TevGis {

// A copy shares the node graphics with its source; CopyTo does not.
class CTopologyFunction final {
public:
    using NodeGfxPtr = boost::shared_ptr<CNodeGfx>;

    // The function number that systems carry.
    int GetId() const { return m_id; }
    void SetId(int value) { m_id = value; }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& text) { m_name = text; }
    int GetTopologyType() const { return m_topologyType; }
    void SetTopologyType(int value) { m_topologyType = value; }
    int GetOnOff() const { return m_onOff; }
    void SetOnOff(int value) { m_onOff = value; }
    int IsUserDefined() const { return m_userDefined; }
    void SetUserDefined(int value) { m_userDefined = value; }
    const CString& GetProvider() const { return m_provider; }
    void SetProvider(const CString& text) { m_provider = text; }
    // A caller's own value; never stored.
    int64_t GetAttachedData() const { return m_attachedData; }
    void SetAttachedData(int64_t value) { m_attachedData = value; }

    // The first node graphics of an id or of a name is the one that is found.
    void AddNodeGfx(const NodeGfxPtr& graphics) { m_nodeGfx.Add(graphics); }
    void RemoveNodeGfx(const NodeGfxPtr& graphics) { m_nodeGfx.Remove(graphics); }
    NodeGfxPtr& GetNodeGfx(NodeGfxPtr& out, int id) const { return out = m_nodeGfx.Find(id); }
    NodeGfxPtr& GetNodeGfxByName(NodeGfxPtr& out, std::wstring_view name) const;
    const std::vector<NodeGfxPtr>& GetNodeGfxList() const { return m_nodeGfx.Items(); }
    const auto& GetNodeGfxMap() const { return m_nodeGfx.Index(); }
    const auto& GetNodeGfxNameMap() const { return m_nodeGfx.Index<&CNodeGfx::GetName>(); }

    void CopyTo(CTopologyFunction& target) const;

    // The "topologyFunction" element.
    void WriteXml(std::wostream& out) const;
    CString ToXml() const;

private:
    int m_id = 0;
    CString m_name;
    int m_topologyType = kNoTopology;
    int m_onOff = 0;
    int m_userDefined = 0;
    CString m_provider;
    int64_t m_attachedData = 0;
    KeyedList<CNodeGfx, &CNodeGfx::GetId, &CNodeGfx::GetName> m_nodeGfx;
};

}  // namespace TevGis
