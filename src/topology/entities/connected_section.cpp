/*
 * Turns a section reference into a cs element with the escaped GUID as its only attribute;
 * WriteXml streams the text that ToXml builds.
 */
#include "topology/entities/connected_section.h"

#include <ostream>

#include "foundation/xml/xml_escaping.h"
#include "host/os/format.h"

namespace TevGis::Topology {

void CConnectedSection::WriteXml(std::wostream& out) const {
    out << ToXml().View();
}

CString CConnectedSection::ToXml() const {
    return FormatText(LR"(<cs g="%s"/>)", EscapeXmlAttribute(m_sectionGuid));
}

}  // namespace TevGis::Topology
