/*
 * Holds the list of topologies, saves and loads it as XML, and answers with built-in node type
 * lists and code texts that do not depend on the file. Loading hands the file's text to ReadXml,
 * and saving builds the whole text through WriteXml before the file is written.
 */
#include "data/config/topology_configuration.h"

#include "data/config/module_configuration.h"
#include "foundation/xml/xml_file.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis {
namespace {

// An entry is a node graphics id, three pairs of a message number and a colour index, and a scale.
constexpr std::wstring_view kAuxNodeTypes =
    L"8192:11125:7:824:3:11125:7:1.00=16384:824:7:824:3:11125:7:1.00=32768:824:7:824:3:11125:7:1.00="
    L"524288:824:6:824:3:11125:7:1.00=";
// Colons separate the eight fields and "=" closes each entry, the last one included. The first
// entry is id 0, the pairs 5809/7, 5809/7 and 5809/256, and scale 1.00.
constexpr std::wstring_view kFunction0NodeTypes =
    L"0:5809:7:5809:7:5809:256:1.00=1:10843:2:824:3:11125:256:1.00=2:10843:50:824:3:11125:256:1.00="
    L"3:824:2:824:3:11125:256:1.00=5:11125:2:11125:3:11125:256:1.00=6:11124:2:11124:3:11125:256:1.00="
    L"7:10843:2:10843:3:11125:256:1.00=8:11125:254:11125:254:11125:256:1.00=";
constexpr std::wstring_view kFunction1NodeTypes =
    L"0:10843:1:824:3:11125:7:1.00=8:10843:1:824:3:11125:7:1.00=101:10843:1:824:3:11125:7:1.00="
    L"102:10843:1:824:3:11125:7:1.00=103:10843:1:824:3:11125:7:1.00=104:10843:1:824:3:11125:7:1.00="
    L"105:10843:1:824:3:11125:7:1.00=106:10843:1:824:3:11125:7:1.00=107:10843:1:824:3:11125:7:1.00="
    L"108:10843:1:824:3:11125:7:1.00=109:10843:1:824:3:11125:7:1.00=110:10843:1:824:3:11125:7:1.00="
    L"111:10843:1:824:3:11125:7:1.00=112:10843:1:824:3:11125:7:1.00=113:10843:1:824:3:11125:7:1.00="
    L"114:10843:1:824:3:11125:7:1.00=";
constexpr std::wstring_view kAxisNodeTypes =
    L"10001:5809:3:5809:3:11125:7:1.00=10002:824:2:824:3:11125:7:0.00=10003:824:2:824:3:11125:7:0.00=";

struct CodeMessage {
    int code;
    uint32_t message;
};

// Codes are compared as whole values, not as combined bits: 3 matches neither 1 nor 2 and has no
// text.
constexpr CodeMessage kCodeMessages[] = {{1, 6064}, {2, 50151}, {16, 5082}, {32, 5083}, {64, 3645}};

}  // namespace

CTopologyConfiguration::TopologyPtr& CTopologyConfiguration::GetTopologyByName(TopologyPtr& out,
                                                                               std::wstring_view name) const {
    // MakeLower changes a copy, so the caller's text stays as it is: "Main" is looked up as
    // "main".
    return out = m_topologies.Find<&CTopology::GetNameTag>(CString(name).MakeLower());
}

void CTopologyConfiguration::CopyTo(CTopologyConfiguration& target) const {
    target = *this;
    // The assignment above shares the topologies; this replaces them with copies. The copying goes
    // one level deep: entity types, functions and auxiliary graphics are still shared with the
    // source.
    target.m_topologies = m_topologies.WithCopiedItems();
}

int CTopologyConfiguration::LoadFromFile(std::wstring_view path) {
    // A well-formed file with a different root element does empty the list, because ReadXml clears
    // it before it looks for the root.
    return ReadXmlFile(path, [this](const CString& text) { return ReadXml(text); });
}

void CTopologyConfiguration::WriteXml(std::wostream& out) const {
    WriteFormatted(out, L"<topologyConfiguration defaultTopology=\"%d\" defaultFunction=\"%d\">", m_defaultTopology,
                   m_defaultFunction);
    for (const TopologyPtr& topology : m_topologies) topology->WriteXml(out);
    out << L"</topologyConfiguration>";
}

CString CTopologyConfiguration::ToXml() const {
    return XmlTextOf(*this);
}

int CTopologyConfiguration::SaveToFile(std::wstring_view path) const {
    return WriteXmlFile(path, ToXml());
}

CString& CTopologyConfiguration::GetDefaultNodeTypes(CString& out, int auxNodes, int function) const {
    // Any nonzero auxNodes wins, and the function number is then ignored.
    if (auxNodes) return out = kAuxNodeTypes;
    switch (function) {
    case 0: return out = kFunction0NodeTypes;
    case 1: return out = kFunction1NodeTypes;
    case kAxisFunction: return out = kAxisNodeTypes;
    default: return out = CString();
    }
}

CString& CTopologyConfiguration::GetCodeText(CString& out, int code) const {
    for (const CodeMessage& known : kCodeMessages) {
        if (known.code == code) return out = MessageText(known.message);
    }
    return out = CString();
}

}  // namespace TevGis
