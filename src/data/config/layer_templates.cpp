/*
 * Reads the layer sets from LayersTemplate.xml and finds them by topology type and system
 * function. Texts and colours in the file may point to a setting or a message; they are resolved
 * while reading, so a later change of a setting shows only after the file is loaded again.
 * CLayerConfiguration holds the shared templates and loads them on first use.
 */
#include "data/config/layer_templates.h"

#include <boost/make_shared.hpp>

#include "data/config/module_configuration.h"
#include "foundation/xml/xml_document.h"
#include "host/os/numbers.h"
#include "kestil/exceptions.h"

namespace TevGis::Internal {
namespace {

constexpr int kFileVersion = 1;

// A value that begins with one of these names a setting or a message.
constexpr wchar_t kSettingMark = L'$';
constexpr wchar_t kMessageMark = L'#';

// "$Name" gives the setting Name or, when there is none, the text "Name" itself. "#12" gives the
// text of message 12, while "#abc" parses as 0 and gives "abc". Other text is returned unchanged.
CString ResolveText(const CString& value) {
    CString rest = value.Mid(1);
    switch (value[0]) {
    case kSettingMark: {
        CString setting;
        return CModuleConfiguration::GetInstance()->GetSettingString(rest, setting) ? setting : rest;
    }
    case kMessageMark: return _wtoi(rest) < 1 ? rest : MessageText(_wtoi(rest));
    default: return value;
    }
}

// Like ResolveText, but ends in a number: "7" gives 7, "$Name" the setting or else 1, and "#12"
// the number that the text of message 12 begins with.
int ResolveColor(const CString& value) {
    constexpr int kUnsetColor = 1;
    const CString rest = value.Mid(1);
    switch (value[0]) {
    case kSettingMark: {
        int setting = 0;
        return CModuleConfiguration::GetInstance()->GetSettingInt(rest, setting) ? setting : kUnsetColor;
    }
    case kMessageMark: return _wtoi(MessageText(_wtoi(rest)));
    default: return _wtoi(value);
    }
}

CLayerTemplate ReadLayer(XmlElement element) {
    // The reference is taken literally because it serves as a key. The initialisers must keep the
    // order in which CLayerTemplate declares its fields.
    return {.reference = element.Text(L"reference"),
            .baseName = ResolveText(element.Text(L"baseName")),
            .color = ResolveColor(element.Text(L"color")),
            .msgUI = element.Int(L"msgUI"),
            .lineType = ResolveText(element.Text(L"lineType")),
            .plottable = element.Int(L"plottable"),
            .hidden = element.Int(L"hidden")};
}

boost::shared_ptr<CSingleLayersetTemplate> ReadLayerSet(XmlElement element) {
    auto layerSet = boost::make_shared<CSingleLayersetTemplate>();
    // The type and the function form the key, so both are filled in before the set is added to the
    // list.
    layerSet->topologyType = GetTopologyTypeFromName(element.Attribute(L"topologyType"));
    layerSet->systemFunction = element.Int(L"systemFunction");
    for (const XmlElement layer : element.Children(L"layer")) layerSet->layers.push_back(ReadLayer(layer));
    return layerSet;
}

}  // namespace

int CLayersetTemplates::LoadFromFile() {
    const CString folder = CModuleConfiguration::GetInstance()->GetFolder(kSupportFolder);
    CXmlDocument xml;
    // Without the check for an empty folder, the bare file name would be looked up relative to the
    // current directory. GetFolder ends its answer with a backslash, so the name can follow
    // directly.
    if (folder.IsEmpty() || !xml.LoadFile(folder + L"LayersTemplate.xml")) {
        throw new ConfigurationFileException(L"Error while reading LayersTemplate.xml");
    }

    // Clearing only after the file has loaded keeps the earlier sets when reading fails. A wrong
    // root or version is noticed later and leaves the list empty.
    Clear();
    const XmlElement root = xml.Root(L"layerTemplates");
    if (!root) throw new ConfigurationFileException(L"Invalid XML format - LayersTemplate.xml");
    if (root.Int(L"version") != kFileVersion) {
        throw new ConfigurationFileException(L"Invalid XML version - LayersTemplate.xml");
    }

    for (const XmlElement layerSet : root.Children(L"layerSet")) m_layerSets.Add(ReadLayerSet(layerSet));
    return 1;
}

CSingleLayersetTemplate* CLayersetTemplates::FindTemplate(int topologyType, int systemFunction) const {
    return m_layerSets.Find(std::pair(topologyType, systemFunction)).get();
}

CSingleLayersetTemplate* CLayersetTemplates::FindTemplateByTopologyType(int topologyType) const {
    // Ignores the system function, so among several sets of one topology type the first in the
    // list's order is answered. The list still owns it.
    for (const auto& layerSet : m_layerSets) {
        if (layerSet->topologyType == topologyType) return layerSet.get();
    }
    return nullptr;
}

CLayerConfiguration* CLayerConfiguration::GetInstance() {
    static CLayerConfiguration instance;
    return &instance;
}

CLayersetTemplates* CLayerConfiguration::GetLayersetTemplates() {
    // The object is in place before the file is read, so a throw leaves it there and the next call
    // does not read again. Calling LoadFromFile on the answered object does.
    if (!m_templates) m_templates.emplace().LoadFromFile();
    return &*m_templates;
}

}  // namespace TevGis::Internal
