// The scheme of a manhole: its walls laid flat, with the levels of the pipes where they pass through.
#pragma once

#include <vector>

#include "catalog/manholes/manhole_plugin.h"

namespace TevGis::Data {

// The sections at a node. The first that starts there is the outflow; empty entries are skipped.
struct SchemeSections {
    std::vector<IManholeTypePlugin::Section> starting;
    std::vector<IManholeTypePlugin::Section> ending;
};

// What IManholeTypePlugin::DrawManholeScheme does, for the given sections instead of those linked to the node.
int DrawSchemeWithSections(IManholeTypePlugin& plugin, const CPropertiesEx& settings,
                           const IManholeTypePlugin::Node& node, CatalogItemPtr item, const SchemeSections& sections,
                           const AcGePoint3d& position, AcDbObjectIdArray& ids);

}  // namespace TevGis::Data
