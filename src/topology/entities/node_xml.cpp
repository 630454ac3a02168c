// A node as an "n" element.
#include <boost/container/small_vector.hpp>
#include <boost/smart_ptr/make_shared.hpp>

#include "data/values/tagged_attribute.h"
#include "foundation/store/sorted_entries.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_stream.h"
#include "host/os/numbers.h"
#include "topology/entities/guid_pool.h"
#include "topology/entities/node.h"

namespace TevGis::Topology {

void CNode::WriteXml(std::wostream& out) const {
    const CString position = EncodeXmlValue(Data::CDataBox(m_position).PointToTaggedString());
    // The start tag stays open here, so that the optional flags can still be added before the
    // closing bracket.
    WriteFormatted(out, LR"(<n g="%s" h="%s" pos="%s" nt="%d")", EscapeXmlAttribute(GetGuid()),
                   EscapeXmlAttribute(GetHandle()), position, m_nodeType);
    // Written only when set: ReadAttributes goes by presence, so a flag written as "0" would come
    // back as 1.
    if (m_multiSystem) out << LR"( m="1")";
    if (m_connectionFlag) out << LR"( cn="1")";
    out << L'>';
    // The properties have to come before the sections, because ReadChildren looks for "css" among
    // the siblings behind "ps".
    WritePropertiesXml(out);
    out << L"<css>";
    for (const auto& [guid, section] : m_connectedSections) section->WriteXml(out);
    out << L"</css></n>";
}

void CNode::ReadAttributes(XmlElement element, CGuidPool& guids) {
    // The order fixes the indices into `raw` below, so a new name belongs at the end.
    static constexpr std::wstring_view kAttributes[] = {L"g", L"h", L"pos", L"nt", L"m", L"cn"};
    const auto raw = element.Raw(kAttributes);

    ReadIdentity(raw[0], raw[1], guids);
    m_position = Data::ReadTaggedPoint(raw[2]);
    CString buffer;
    m_nodeType = _wtoi(XmlElement::DecodeAttribute(raw[3], buffer));
    // A flag is set by its presence, whatever it says.
    if (!raw[4].empty()) m_multiSystem = 1;
    // Neither flag is lowered when its attribute is missing, so one that was set before the
    // reading stays set.
    if (!raw[5].empty()) m_connectionFlag = 1;
}

void CNode::ReadChildren(XmlElement element, CGuidPool& guids) {
    CEntity::ReadChildren(element, guids);

    // The sections count only behind the properties.
    const XmlElement properties = element.Child(L"ps");
    // Without a "ps" element there is nothing to stand behind, and a "css" child is taken wherever
    // it is.
    const XmlElement sections = properties ? properties.NextSibling(L"css") : element.Child(L"css");
    constexpr size_t kUsualCount = 8;
    boost::container::small_vector<CString, kUsualCount> read;
    // The GUIDs are gathered first because the block below needs their final number; up to eight
    // of them need no heap memory for the list.
    for (const XmlElement section : sections.Children(L"cs")) read.push_back(guids.Read(section, L"g"));
    if (read.empty()) return;

    // The references lie in one block, which lives as long as any of them is held.
    const auto block = boost::make_shared_noinit<CConnectedSection[]>(read.size());
    m_connectedSections.reserve(m_connectedSections.size() + read.size());
    CConnectedSection* link = block.get();
    for (const CString& guid : read) {
        link->SetSectionGuid(guid);
        // This pointer shares the ownership of the whole block but points to a single element, so
        // no section needs an allocation of its own.
        m_connectedSections.emplace_back(guid, boost::shared_ptr<CConnectedSection>(block, link++));
    }
    // The new entries were put behind the ones already held, whatever their GUIDs, so the order
    // has to be restored here.
    SortKeepingFirst(m_connectedSections);
}

}  // namespace TevGis::Topology
