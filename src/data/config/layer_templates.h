// Which layers a system of each topology type and function gets: "LayersTemplate.xml".
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/config/topology_type.h"
#include "foundation/store/keyed_list.h"
#include "host/os/cstring.h"

namespace TevGis::Internal {

struct CLayerTemplate {
    CString reference;  // The key by which a system finds its layer of this template.
    CString baseName;
    int color = 0;
    int msgUI = 0;
    CString lineType;
    int plottable = 1;
    int hidden = 0;
};

struct CSingleLayersetTemplate {
    std::pair<int, int> Key() const { return {topologyType, systemFunction}; }
    void Clear() { layers.clear(); }

    int topologyType = kNoTopology;
    int systemFunction = 0;
    std::vector<CLayerTemplate> layers;
};

class CLayersetTemplates final {
public:
    // Reads the file in the support folder. Answers 1 or throws a ConfigurationFileException*.
    int LoadFromFile();
    void Clear() { m_layerSets.Clear(); }

    // The first layer set that matches, or null.
    CSingleLayersetTemplate* FindTemplate(int topologyType, int systemFunction) const;
    CSingleLayersetTemplate* FindTemplateByTopologyType(int topologyType) const;

private:
    KeyedList<CSingleLayersetTemplate, &CSingleLayersetTemplate::Key> m_layerSets;
};

class CLayerConfiguration final {
public:
    static CLayerConfiguration* GetInstance();

    // Loads the templates on the first call. When that throws, later calls answer an object without layer sets.
    CLayersetTemplates* GetLayersetTemplates();

private:
    std::optional<CLayersetTemplates> m_templates;
};

}  // namespace TevGis::Internal
