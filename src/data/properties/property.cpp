#include "data/properties/property.h"

#include <array>
#include <functional>
#include <unordered_set>

#include "data/values/tagged_attribute.h"
#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis::Data {
namespace {

// Where a text is looked for among those met lately: from its length and a few of its characters, which is much
// cheaper than hashing it whole. Texts that meet in one place only share less.
size_t RecentPlace(std::wstring_view text, size_t places) {
    constexpr size_t kEnds = 4;
    size_t key = text.size();
    for (size_t index = 0; index < kEnds && index < text.size(); ++index) {
        key = key * 31 + static_cast<size_t>(text[index]);
        key = key * 31 + static_cast<size_t>(text[text.size() - 1 - index]);
    }
    return key % places;
}

// A million properties have a few dozen names between them, so each name is kept once and shared. The limit keeps a
// drawing with ever new names from growing the pool for as long as the module is loaded. The names of one entity
// come round at the next, so most are found among the recent ones before the pool is asked.
CString SharedName(std::wstring_view name) {
    constexpr size_t kMostSharedNames = 4096;
    constexpr size_t kRecentNames = 64;
    static std::unordered_set<CString, std::hash<CString>, std::equal_to<>> names;
    static std::array<CString, kRecentNames> recent;

    CString& last = recent[RecentPlace(name, kRecentNames)];
    if (last == name) return last;
    if (const auto found = names.find(name); found != names.end()) return last = *found;
    return last = names.size() < kMostSharedNames ? *names.emplace(name).first : CString(name);
}

// Most long values of a network are the same few catalog references, so a text that was read lately is shared too.
const CString& SharedText(std::wstring_view text) {
    constexpr size_t kRecentTexts = 1024;
    static std::array<CString, kRecentTexts> recent;

    CString& shared = recent[RecentPlace(text, kRecentTexts)];
    if (shared != text) shared = CString(text);
    return shared;
}

}  // namespace

CString& CProperty::ToXml(CString& out) const {
    return out = FormatText(L"<p t=\"%s\" v=\"%s\"/>", EscapeXmlAttribute(m_name), EncodeTaggedValue(m_value));
}

void CProperty::WriteXml(std::wostream& out) const {
    CString text;
    out << ToXml(text).View();
}

int CProperty::ReadXml(const CString& text) {
    const CXmlDocument xml(text);
    return ReadXml(xml.Root(L"p"));
}

int CProperty::ReadXml(XmlElement element) {
    static constexpr std::wstring_view kAttributes[] = {L"t", L"v"};
    const auto raw = element.Raw(kAttributes);

    CString buffer;
    m_name = SharedName(XmlElement::DecodeAttribute(raw[0], buffer));
    m_value = ReadTaggedValue(raw[1], SharedText);
    return element ? 1 : 0;
}

}  // namespace TevGis::Data
