// A section as an "s" element.
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_stream.h"
#include "host/os/numbers.h"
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
    static constexpr std::wstring_view kAttributes[] = {L"g", L"h", L"sn", L"en", L"r", L"ax"};
    const auto raw = element.Raw(kAttributes);

    ReadIdentity(raw[0], raw[1], guids);
    m_startNodeGuid = guids.ReadRaw(raw[2]);
    m_endNodeGuid = guids.ReadRaw(raw[3]);
    if (!raw[4].empty()) {
        m_kind = SectionKind::kArc;
        CString buffer;
        m_radius = _wtof(XmlElement::DecodeAttribute(raw[4], buffer));
    }
    // The flag is set by its presence, whatever it says.
    m_axisFlag = !raw[5].empty();
}

}  // namespace TevGis::Topology
