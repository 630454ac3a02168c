/*
 * Looks up, copies and writes a function together with its node graphics, which become child
 * elements in list order.
 */
#include "data/config/topology_function.h"

#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis {

CTopologyFunction::NodeGfxPtr& CTopologyFunction::GetNodeGfxByName(NodeGfxPtr& out, std::wstring_view name) const {
    return out = m_nodeGfx.Find<&CNodeGfx::GetName>(name);
}

void CTopologyFunction::CopyTo(CTopologyFunction& target) const {
    target = *this;
    // The copied graphics have neither block folder nor attribute lists, as with any plain copy of
    // them.
    target.m_nodeGfx = m_nodeGfx.WithCopiedItems();
}

void CTopologyFunction::WriteXml(std::wostream& out) const {
    // The topology type is left out, since reading takes it from the enclosing topology.
    WriteFormatted(out, L"<topologyFunction name=\"%s\" id=\"%d\" OnOff=\"%d\" userDefined=\"%d\" provider=\"%s\">",
                   EncodeXmlValue(m_name), m_id, m_onOff, m_userDefined, EncodeXmlValue(m_provider));
    for (const NodeGfxPtr& graphics : m_nodeGfx) graphics->WriteXml(out);
    out << L"</topologyFunction>";
}

CString CTopologyFunction::ToXml() const {
    return XmlTextOf(*this);
}

}  // namespace TevGis
