/*
 * Copies an extended property and converts it to and from its "pEx" element. Writer and reader
 * must agree on the encoding of each attribute: EscapeXmlAttribute pairs with Attribute,
 * EncodeXmlValue with Text, and EncodeTaggedValue with ReadTaggedAttribute. ReadXml takes the key,
 * texts and values itself, leaves the editor's fields to ReadEditorSettings and reads the pick
 * list last.
 */
#include "data/properties/property_ex.h"

#include <boost/make_shared.hpp>

#include "data/config/module_configuration.h"
#include "data/values/tagged_attribute.h"
#include "foundation/text/string_lists.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_stream.h"
#include "host/os/numbers.h"

namespace TevGis::Data {
namespace {

// Every item, the last too, is followed by a semicolon.
template <class Items>
CString ListAttribute(const Items& items, std::wstring_view itemFormat) {
    // The numbers 3 and 7 with the format "%d;" give "3;7;". Escaping is done once, on the joined
    // text.
    CString text;
    for (const auto& item : items) AppendFormat(text, itemFormat, item);
    return EscapeXmlAttribute(text);
}

CStringArray ReadList(XmlElement element, std::wstring_view attribute) {
    // The semicolon alone separates items, so an item must not contain one.
    return SplitString(element.Attribute(attribute), L';');
}

}  // namespace

void CPropertyEx::SetNameMessageId(int id) {
    m_nameMessageId = id;
    m_nameText = MessageText(id);
}

void CPropertyEx::SetDescriptionMessageId(int id) {
    m_descriptionMessageId = id;
    m_descriptionText = MessageText(id);
}

void CPropertyEx::CopyTo(CPropertyEx& target) const {
    // The final pick list is settled before the assignment, which would overwrite the target's
    // pointer with the source's. If the source has no list, the target keeps its own; otherwise it
    // gets a separate copy.
    boost::shared_ptr<CConstraints> constraints = target.m_constraints;
    if (m_constraints) {
        constraints = boost::make_shared<CConstraints>();
        m_constraints->CopyTo(*constraints);
    }
    target = *this;
    target.m_constraints = std::move(constraints);
}

void CPropertyEx::WriteXml(std::wostream& out) const {
    // A name that comes from a message is not stored: with message number 120 an empty name is
    // written and the reader looks the text up again. With number 0 the text itself is written.
    const CString ownName = m_nameMessageId > 0 ? CString() : m_nameText;
    WriteFormatted(out, L"<pEx nms=\"%s\" t=\"%s\" v=\"%s\" dv=\"%s\"", EncodeXmlValue(ownName),
                   EscapeXmlAttribute(m_key), EncodeTaggedValue(m_value), EncodeTaggedValue(m_defaultValue));
    // The start tag stays open across these calls until the last one closes it, so each piece
    // begins with a blank.
    WriteFormatted(out, L" ro=\"%d\" h=\"%d\" fc=\"%d\" mn=\"%d\" md=\"%d\" o=\"%d\" et=\"%d\"", m_readOnly, m_hidden,
                   m_fc, m_nameMessageId, m_descriptionMessageId, m_order, m_editorType);
    WriteFormatted(out, L" im=\"%s\" rxv=\"%s\" p=\"%s\" irq=\"%d\" hv=\"%s\" dhv=\"%s\"", EncodeXmlValue(m_im),
                   EncodeXmlValue(m_rxv), EncodeXmlValue(m_p), m_required, EncodeTaggedValue(m_hiddenValue),
                   EncodeTaggedValue(m_defaultHiddenValue));
    WriteFormatted(out, L" dpd=\"%d\" dpe=\"%d\" dpo=\"%d\" dpt=\"%d\" dps=\"%s\"", m_dpd, m_dpe, m_dpo, m_dpt,
                   ListAttribute(m_dps, L"%d;"));
    WriteFormatted(out, L" ctrl=\"%s\" dep=\"%s\" ly=\"%d\" bsp=\"%s\"", EscapeXmlAttribute(m_ctrl),
                   EncodeXmlValue(m_dep), m_ly, EncodeXmlValue(m_bsp));
    WriteFormatted(out, L" cIPc=\"%s\" cIPs=\"%d\" cIPd=\"%d\" cIPg=\"%d\" cIPr=\"%s\" cIPa=\"%s\">",
                   EscapeXmlAttribute(m_catalogReference), m_cIPs, m_catalogLookupMode, m_cIPg,
                   ListAttribute(m_pickedItems, L"%s;"), ListAttribute(m_cIPa, L"%s;"));
    if (m_constraints) m_constraints->WriteXml(out);
    out << L"</pEx>";
}

void CPropertyEx::ReadXml(XmlElement element) {
    m_key = element.Attribute(L"t");
    m_p = element.Text(L"p");
    m_value = ReadTaggedAttribute(element, L"v");
    m_defaultValue = ReadTaggedAttribute(element, L"dv");
    m_hiddenValue = ReadTaggedAttribute(element, L"hv");
    m_defaultHiddenValue = ReadTaggedAttribute(element, L"dhv");
    SetNameMessageId(element.Int(L"mn"));
    // This must follow SetNameMessageId, which sets the text from the message and would overwrite
    // the property's own name.
    if (const CString ownName = element.Text(L"nms"); !ownName.IsEmpty()) m_nameText = ownName;
    SetDescriptionMessageId(element.Int(L"md"));
    m_order = element.Int(L"o");
    m_required = element.Int(L"irq");

    m_catalogReference = element.Attribute(L"cIPc");
    m_catalogLookupMode = element.Int(L"cIPd");
    m_pickedItems = ReadList(element, L"cIPr");

    ReadEditorSettings(element);

    // Without a "cs" element a pick list already held stays. An empty "cs" gives an empty list,
    // which is not the same as none.
    if (const XmlElement pickList = element.Child(L"cs")) {
        m_constraints = boost::make_shared<CConstraints>();
        m_constraints->ReadXml(pickList);
    }
}

void CPropertyEx::ReadEditorSettings(XmlElement element) {
    m_readOnly = element.Int(L"ro");
    m_hidden = element.Int(L"h");
    m_editorType = element.Int(L"et");
    m_fc = element.Int(L"fc");
    m_ly = element.Int(L"ly");
    m_dpd = element.Int(L"dpd");
    m_dpe = element.Int(L"dpe");
    m_dpo = element.Int(L"dpo");
    m_dpt = element.Int(L"dpt");
    // The numbers are inserted one by one, so those from an earlier read have to go first.
    m_dps.clear();
    for (const CString& number : ReadList(element, L"dps")) m_dps.insert(_wtoi(number));
    m_ctrl = element.Attribute(L"ctrl");
    m_bsp = element.Text(L"bsp");
    m_im = element.Text(L"im");
    m_rxv = element.Text(L"rxv");
    m_dep = element.Text(L"dep");
    m_cIPs = element.Int(L"cIPs");
    m_cIPg = element.Int(L"cIPg");
    const CStringArray texts = ReadList(element, L"cIPa");
    // The set sorts the texts and drops repeats, so "b;a;b;" is later written with a before b, and
    // b once.
    m_cIPa = std::set<CString>(texts.begin(), texts.end());
}

}  // namespace TevGis::Data
