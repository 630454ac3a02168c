// One configured topology: its entity types, its network functions and the graphics of its auxiliary nodes.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "data/config/entity_type.h"
#include "data/config/topology_function.h"
#include "foundation/store/keyed_list.h"

namespace TevGis {

// The first entity type or function of a key is the one that is found. A copy shares all parts with its source.
class CTopology final {
public:
    using EntityTypePtr = boost::shared_ptr<CEntityType>;
    using FunctionPtr = boost::shared_ptr<CTopologyFunction>;
    using NodeGfxPtr = boost::shared_ptr<CNodeGfx>;
    using AuxNodeGfxMap = std::map<uint32_t, NodeGfxPtr>;

    int GetTopologyType() const { return m_topologyType; }
    void SetTopologyType(int value) { m_topologyType = value; }
    const CString& GetNameTag() const { return m_nameTag; }
    void SetNameTag(const CString& text) { m_nameTag = text; }
    int GetOnOff() const { return m_onOff; }
    void SetOnOff(int value) { m_onOff = value; }
    const CString& GetTopologyProvider() const { return m_topologyProvider; }
    void SetTopologyProvider(const CString& text) { m_topologyProvider = text; }
    int GetHasFunctions() const { return m_hasFunctions; }
    void SetHasFunctions(int value) { m_hasFunctions = value; }
    // Setting the message number sets its text too.
    int GetMsgNameUI() const { return m_msgNameUI; }
    void SetMsgNameUI(int message);
    const CString& GetMsgNameUIText() const { return m_displayName; }

    void AddEntityType(const EntityTypePtr& type) { m_entityTypes.Add(type); }
    void RemoveEntityType(const EntityTypePtr& type) { m_entityTypes.Remove(type); }
    EntityTypePtr& GetEntityType(EntityTypePtr& out, int type) const { return out = m_entityTypes.Find(type); }
    // There is one list, whatever the selector.
    const std::vector<EntityTypePtr>& GetEntityTypes(int /*selector*/ = 0) const { return m_entityTypes.Items(); }
    const auto& GetEntityTypeMap() const { return m_entityTypes.Index(); }

    void AddFunction(const FunctionPtr& function) { m_functions.Add(function); }
    void RemoveFunction(const FunctionPtr& function) { m_functions.Remove(function); }
    FunctionPtr& GetFunction(FunctionPtr& out, int id) const { return out = m_functions.Find(id); }
    const std::vector<FunctionPtr>& GetFunctions() const { return m_functions.Items(); }
    const auto& GetFunctionMap() const { return m_functions.Index(); }

    NodeGfxPtr& GetAuxNodeGfx(NodeGfxPtr& out, int nodeType) const;
    AuxNodeGfxMap& GetAuxNodeGfxMap() { return m_auxNodeGfx; }
    const AuxNodeGfxMap& GetAuxNodeGfxMap() const { return m_auxNodeGfx; }

    // Gives the target plain copies of the parts, so its functions still share their node graphics with these.
    void CopyTo(CTopology& target) const;

    // The "topology" element.
    void WriteXml(std::wostream& out) const;
    CString ToXml() const;

private:
    int m_topologyType = 0;
    CString m_nameTag;
    int m_onOff = 0;
    CString m_topologyProvider;
    int m_hasFunctions = 0;
    int m_msgNameUI = 0;
    CString m_displayName;
    KeyedList<CEntityType, &CEntityType::GetType> m_entityTypes;
    KeyedList<CTopologyFunction, &CTopologyFunction::GetId> m_functions;
    AuxNodeGfxMap m_auxNodeGfx;
};

}  // namespace TevGis
