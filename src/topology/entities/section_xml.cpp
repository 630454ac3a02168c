// A section as an "s" element.
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_stream.h"
#include "topology/entities/guid_pool.h"
#include "topology/entities/section.h"

namespace TevGis::Topology {

void CSection::WriteXml(std::wostream& out) const {
    WriteFormatted(out, LR"(<s g="%s" h="%s" sn="%s" en="%s")", EscapeXmlAttribute(GetGuid()),
                   EscapeXmlAttribute(GetHandle()), EscapeXmlAttribute(m_startNodeGuid),
                   EscapeXmlAttribute(m_endNodeGuid));
    if (m_kind != SectionKind::kStraight) WriteFormatted(out, LR"( r="%15.5f")", m_radius);
    if (m_axisFlag) out << LR"( ax="1")";
    out << L'>';
    WritePropertiesXml(out);
    out << L"</s>";
}

void CSection::ReadAttributes(XmlElement element, CGuidPool& guids) {
    CEntity::ReadAttributes(element, guids);
    m_startNodeGuid = guids.Read(element, L"sn");
    m_endNodeGuid = guids.Read(element, L"en");
    if (!element.Raw(L"r").empty()) {
        m_kind = SectionKind::kArc;
        m_radius = element.Real(L"r");
    }
    // The flag is set by its presence, whatever it says.
    m_axisFlag = !element.Raw(L"ax").empty();
}

}  // namespace TevGis::Topology
