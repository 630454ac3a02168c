/*
 * Keeps the parts of one topology and writes them as a single element, with the auxiliary node
 * graphics in a wrapper of their own and the entity types and functions directly below the
 * topology.
 */
#include "data/config/topology.h"

#include <boost/make_shared.hpp>

#include "data/config/module_configuration.h"
#include "foundation/store/shared_lookup.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis {

void CTopology::SetMsgNameUI(int message) {
    m_msgNameUI = message;
    m_displayName = MessageText(message);
}

CTopology::NodeGfxPtr& CTopology::GetAuxNodeGfx(NodeGfxPtr& out, int nodeType) const {
    // The map's keys are unsigned, so a negative node type is converted here just as a negative id
    // is when it becomes a key.
    return out = FindShared(m_auxNodeGfx, static_cast<uint32_t>(nodeType));
}

void CTopology::CopyTo(CTopology& target) const {
    AuxNodeGfxMap auxNodeGfx;
    for (const auto& [nodeType, graphics] : m_auxNodeGfx) {
        // The key is the graphics' own id, not the old key; if two share an id, the first in map
        // order stays. The copy constructor leaves block folder and attribute lists empty.
        auxNodeGfx.try_emplace(graphics->GetId(), boost::make_shared<CNodeGfx>(*graphics));
    }
    target = *this;
    target.m_entityTypes = m_entityTypes.WithCopiedItems();
    target.m_functions = m_functions.WithCopiedItems();
    target.m_auxNodeGfx = std::move(auxNodeGfx);
}

void CTopology::WriteXml(std::wostream& out) const {
    WriteFormatted(out,
                   L"<topology topologyType=\"%d\" nameTag=\"%s\" OnOff=\"%d\" msgNameUI=\"%d\" "
                   L"topologyProvider=\"%s\" hasFunctions=\"%d\">",
                   m_topologyType, EncodeXmlValue(m_nameTag), m_onOff, m_msgNameUI, EncodeXmlValue(m_topologyProvider),
                   m_hasFunctions);
    out << L"<auxNodes>";
    for (const auto& [nodeType, graphics] : m_auxNodeGfx) graphics->WriteXml(out);
    out << L"</auxNodes>";
    for (const EntityTypePtr& type : m_entityTypes) type->WriteXml(out);
    for (const FunctionPtr& function : m_functions) function->WriteXml(out);
    out << L"</topology>";
}

CString CTopology::ToXml() const {
    return XmlTextOf(*this);
}

}  // namespace TevGis
