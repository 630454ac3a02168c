// Builds the topology configuration from its XML. Each topology and function is added before the layer templates are
// asked about it, so what was read stays in place when they throw.

#include <boost/make_shared.hpp>

#include "data/config/layer_templates.h"
#include "data/config/module_configuration.h"
#include "data/config/topology_configuration.h"
#include "foundation/xml/xml_document.h"

namespace TevGis {
namespace {

// Fetching the templates may throw, so callers first put in place whatever has to survive that.
bool HasLayerSet(int topologyType, int function) {
    const Internal::CLayersetTemplates* templates =
        Internal::CLayerConfiguration::GetInstance()->GetLayersetTemplates();
    return templates->FindTemplate(topologyType, function) != nullptr;
}

boost::shared_ptr<CNodeGfx> NewNodeGfx(const CString& blockFolder) {
    auto graphics = boost::make_shared<CNodeGfx>();
    graphics->SetBlockFolder(blockFolder);
    return graphics;
}

boost::shared_ptr<CTopology> ReadTopologyAttributes(XmlElement element) {
    auto topology = boost::make_shared<CTopology>();
    topology->SetTopologyType(element.Int(L"topologyType"));
    topology->SetNameTag(element.Text(L"nameTag"));
    // Any nonzero value is stored as 1, so "2" becomes 1; a function's OnOff is kept as read.
    topology->SetOnOff(element.Int(L"OnOff") != 0);
    topology->SetMsgNameUI(element.Int(L"msgNameUI"));
    topology->SetTopologyProvider(element.Text(L"topologyProvider"));
    topology->SetHasFunctions(element.Int(L"hasFunctions"));
    return topology;
}

void ReadAuxNodes(CTopology& topology, XmlElement element, const CString& blockFolder) {
    for (const XmlElement child : element.Child(L"auxNodes").Children(L"nodeGfx")) {
        const auto graphics = NewNodeGfx(blockFolder);
        graphics->ReadAuxNodeXml(child);
        // The id is the key, so the graphics must be read first. Of two elements with the same id,
        // the first is kept and the second is discarded.
        topology.GetAuxNodeGfxMap().try_emplace(graphics->GetId(), graphics);
    }
}

boost::shared_ptr<CTopologyFunction> ReadFunction(XmlElement element, int topologyType, const CString& blockFolder) {
    auto function = boost::make_shared<CTopologyFunction>();
    // Only an absent or empty msgName falls back to the name; "0" is passed to MessageText. The
    // number itself is not kept, so saving writes the resulting text as the name.
    function->SetName(element.Raw(L"msgName").empty() ? element.Text(L"name") : MessageText(element.Int(L"msgName")));
    function->SetId(element.Int(L"id"));
    function->SetOnOff(element.Int(L"OnOff"));
    function->SetUserDefined(element.Int(L"userDefined"));
    function->SetProvider(element.Text(L"provider"));
    function->SetTopologyType(topologyType);
    for (const XmlElement child : element.Children(L"nodeGfx")) {
        const auto graphics = NewNodeGfx(blockFolder);
        graphics->ReadFunctionNodeXml(child);
        function->AddNodeGfx(graphics);
    }
    return function;
}

// A function without a layer set could not be drawn, so it is not offered.
void ReadFunctions(CTopology& topology, XmlElement element, const CString& blockFolder) {
    for (const XmlElement child : element.Children(L"topologyFunction")) {
        const auto function = ReadFunction(child, topology.GetTopologyType(), blockFolder);
        topology.AddFunction(function);
        // If only function 0 has a layer set, function 1 is added and taken out again. The loop
        // runs over the XML elements, so the removal does not disturb it.
        if (!HasLayerSet(topology.GetTopologyType(), function->GetId())) topology.RemoveFunction(function);
    }
}

// Each element is listed once, so that saving and loading keep the list as it is; the first of a type is indexed.
void ReadEntityTypes(CTopology& topology, XmlElement element) {
    for (const XmlElement child : element.Children(L"entityType")) {
        const auto type = boost::make_shared<CEntityType>();
        type->SetType(child.Int(L"type"));
        type->SetMsgName(child.Int(L"msgName"));
        topology.AddEntityType(type);
    }
}

}  // namespace

// Without the root element the result is 0, with the list already empty but the old defaults still
// in force. A configuration without topologies still gives 1.
int CTopologyConfiguration::ReadXml(const CString& text) {
    Clear();
    const CXmlDocument xml(text);
    const XmlElement root = xml.Root(L"topologyConfiguration");
    if (!root) return 0;

    const CString blockFolder = CModuleConfiguration::GetInstance()->GetFolder(kNodesFolder);
    m_defaultTopology = root.Int(L"defaultTopology");
    m_defaultFunction = root.Int(L"defaultFunction");
    for (const XmlElement element : root.Children(L"topology")) {
        // Type and name tag are the list's keys, so they are set before the topology is added;
        // ReadFunctions also needs the type.
        const TopologyPtr topology = ReadTopologyAttributes(element);
        AddTopology(topology);
        ReadAuxNodes(*topology, element, blockFolder);
        // If this throws, the current topology has no entity types yet, and the topologies after
        // it are not read.
        ReadFunctions(*topology, element, blockFolder);
        ReadEntityTypes(*topology, element);
        // With no function left, a layer set for function 0 is enough to keep the topology's own
        // OnOff value; otherwise it is switched off. The templates are asked only when the
        // function list is empty.
        if (topology->GetFunctions().empty() && !HasLayerSet(topology->GetTopologyType(), 0)) topology->SetOnOff(0);
    }
    return 1;
}

}  // namespace TevGis
