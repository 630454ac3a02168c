// The "gisSystem" element.
#include <boost/make_shared.hpp>

#include "foundation/xml/xml_element.h"
#include "foundation/xml/xml_escaping.h"
#include "host/os/format.h"
#include "topology/systems/gis_system.h"

namespace TevGis::System {

// The default constructor runs first, so a property set and a new GUID are there before anything
// is read.
CGisSystem::CGisSystem(XmlElement element) : CGisSystem() {
    m_id = element.Int(L"id");
    // An element without a GUID keeps the new one, so the system can still be found by GUID.
    if (const CString guid = element.Attribute(L"guid"); !guid.IsEmpty()) m_guid = guid;
    m_name = element.Text(L"name");
    m_description = element.Text(L"description");
    m_layerBaseName = element.Text(L"layerBaseName");
    m_topologyType = GetTopologyTypeFromName(element.Attribute(L"topologyType"));
    m_systemFunction = element.Int(L"systemFunction");
    // -1 is the value of a system without a function, for which ApplyLayerTemplates goes by
    // topology type alone. A system that is read with it is looked up with function 0 instead.
    if (m_systemFunction == -1) m_systemFunction = 0;
    m_active = element.Int(L"active");
    m_visible = element.Int(L"visible");
    m_exploded = element.Int(L"exploded") == 1;

    const XmlElement layers = element.Child(L"layers");
    for (const XmlElement layer : layers.Children(L"layer")) m_layers.Add(boost::make_shared<CGisSystemLayer>(layer));

    // WriteXml puts the repository and the properties behind the layers, so the search goes on
    // from there. Without a "layers" element it starts at the system's children.
    const auto afterLayers = [&](std::wstring_view name) {
        return layers ? layers.NextSibling(name) : element.Child(name);
    };
    for (const XmlElement entry : afterLayers(L"sysRepository").Children(L"repositoryEntry")) {
        // A refused snippet is skipped and the rest is still read; of two entries with the same
        // refId the later one wins.
        SetRepositoryEntry(entry.Text(L"refId"), entry.Content());
    }
    m_properties->ReadXml(afterLayers(L"systemProperties").Child(L"ppsEx"));
}

void CGisSystem::WriteXml(CString& out) const {
    CString piece;
    out = FormatText(LR"(<gisSystem id="%d" guid="%s" name="%s" description="%s" layerBaseName="%s" )", m_id,
                     EscapeXmlAttribute(m_guid), EncodeXmlValue(m_name), EncodeXmlValue(m_description),
                     EncodeXmlValue(m_layerBaseName));
    AppendFormat(out, LR"(topologyType="%s" systemFunction="%d" active="%d" visible="%d" exploded="%d">)",
                 GetTopologyTypeName(piece, m_topologyType), m_systemFunction, m_active, m_visible, m_exploded);

    out += L"<layers>";
    for (const LayerPtr& layer : m_layers) {
        // WriteXml replaces what its argument holds, so each layer goes through piece; passing out
        // would lose the text so far.
        layer->WriteXml(piece);
        out += piece;
    }
    out += L"</layers><sysRepository>";
    for (const auto& [refId, text] : m_repository) {
        // The text goes in unescaped, as it is markup that the constructor takes back through
        // Content. The map's order makes equal repositories give equal text.
        AppendFormat(out, LR"(<repositoryEntry refId="%s">%s</repositoryEntry>)", EncodeXmlValue(refId), text);
    }
    out += L"</sysRepository><systemProperties>";
    // After SetProperties with null the element is written empty.
    if (m_properties) out += m_properties->ToXml(piece);
    out += L"</systemProperties></gisSystem>";
}

}  // namespace TevGis::System
