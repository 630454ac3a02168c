/*
 * Carries the drawing data of one node kind to and from a nodeGfx element. Both public readers
 * take the shared attributes through ReadSymbol and then add their own, while WriteXml writes the
 * full set for either. The attribute lists travel as text, and CopyTo copies them through that
 * same text form. The block folder is not part of the element, so whoever reads one sets it
 * separately.
 */
#include "data/config/node_gfx.h"

#include <cmath>

#include "data/config/module_configuration.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_lists.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_stream.h"
#include "host/os/numbers.h"

namespace TevGis {
namespace {

// A symbol of no size could not be seen, so a missing or zero scale means its natural size.
double UsableScale(double scale) {
    constexpr double kSmallestScale = 0.00001;
    // The sign is kept: -0.5 stays -0.5, while 0.000005 becomes 1.0.
    return std::abs(scale) < kSmallestScale ? 1.0 : scale;
}

}  // namespace

CNodeGfx& CNodeGfx::operator=(const CNodeGfx& other) {
    m_fields = other.m_fields;
    return *this;
}

void CNodeGfx::CopyTo(CNodeGfx& target) const {
    // The assignment leaves the target's attribute lists as they were, so both are replaced below.
    target = *this;
    ParseAttributeList(target.m_attM, FormatAttributeList(m_attM));
    ParseAttributeList(target.m_attP, FormatAttributeList(m_attP));
}

void CNodeGfx::ParseAttributeList(AttributeList& list, std::wstring_view text) {
    const CStringArray pieces = SplitString(text, L';');
    list.clear();
    for (const CString& piece : pieces) {
        const CStringArray parts = SplitString(piece, L':');
        // "a:1;b" gives (a, 1) and (b, empty). A piece with two colons fits neither case and is
        // dropped, so keys and values must hold no colon or semicolon.
        if (parts.GetSize() == 1) list.emplace_back(parts[0], CString());
        if (parts.GetSize() == 2) list.emplace_back(parts[0], parts[1]);
    }
}

CString CNodeGfx::FormatAttributeList(const AttributeList& list) {
    CString text;
    for (const auto& [key, value] : list) AppendFormat(text, L"%s:%s;", key, value);
    return text;
}

void CNodeGfx::WriteXml(std::wostream& out) const {
    WriteFormatted(out, L"<nodeGfx name=\"%s\" msgName=\"%s\"", EncodeXmlValue(GetName()),
                   EscapeXmlAttribute(GetMsgName()));
    WriteFormatted(out, L" blockNameM=\"%s\" blockNameP=\"%s\" id=\"%d\" userDefined=\"%d\"",
                   EncodeXmlValue(GetBlockNameM()), EncodeXmlValue(GetBlockNameP()), GetId(), IsUserDefined());
    WriteFormatted(out, L" thAttM=\"%s\" thAttP=\"%s\" attM=\"%s\" attP=\"%s\"", EncodeXmlValue(GetThAttM()),
                   EncodeXmlValue(GetThAttP()), EncodeXmlValue(FormatAttributeList(m_attM)),
                   EncodeXmlValue(FormatAttributeList(m_attP)));
    WriteFormatted(out, L" writeTH=\"%d\" writeAtt=\"%d\" thFrmt=\"%s\"", GetWriteTH(), GetWriteAtt(),
                   EncodeXmlValue(GetThFrmt()));
    // The scale is padded to ten characters: 1.0 comes out as three spaces and 1.00000, so reading
    // has to accept leading spaces.
    WriteFormatted(out, L" isConnNode=\"%d\" blockNameCN=\"%s\" scale=\"%10.5f\" lsEquId=\"%s\" />", IsConnNode(),
                   EncodeXmlValue(GetBlockNameCN()), GetScale(), EncodeXmlValue(GetLsEquId()));
}

CString CNodeGfx::ToXml() const {
    return XmlTextOf(*this);
}

void CNodeGfx::ReadSymbol(XmlElement element) {
    SetId(element.Int(L"id"));
    SetMsgName(element.Attribute(L"msgName"));
    // An empty number or "0" means no message, and the name attribute counts; with "5809" the name
    // comes from MessageText and the attribute is ignored.
    const bool hasMessage = !GetMsgName().IsEmpty() && GetMsgName() != L"0";
    SetName(hasMessage ? MessageText(_wtoi(GetMsgName())) : element.Text(L"name"));
    SetBlockNameM(element.Text(L"blockNameM"));
    SetBlockNameP(element.Text(L"blockNameP"));
    SetScale(UsableScale(ParseDecimalReal(element.Attribute(L"scale"))));
    SetUserDefined(element.Int(L"userDefined"));
    SetLsEquId(element.Text(L"lsEquId"));
}

void CNodeGfx::ReadAuxNodeXml(XmlElement element) {
    ReadSymbol(element);
    SetWriteTH(element.Int(L"writeTH"));
    SetThFrmt(element.Text(L"thFrmt"));
    SetThAttM(element.Text(L"thAttM"));
    SetThAttP(element.Text(L"thAttP"));
    SetWriteAtt(element.Int(L"writeAtt"));
    ParseAttributeList(m_attM, element.Text(L"attM"));
    ParseAttributeList(m_attP, element.Text(L"attP"));
}

// The label settings are not read here, so a new object keeps its defaults, such as writeTH 1, and
// writes those when saved.
void CNodeGfx::ReadFunctionNodeXml(XmlElement element) {
    ReadSymbol(element);
    SetConnNode(element.Int(L"isConnNode"));
    SetBlockNameCN(element.Text(L"blockNameCN"));
}

}  // namespace TevGis
