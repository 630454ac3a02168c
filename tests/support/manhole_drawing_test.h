// The fixture of tests that draw a manhole, and a short way to read back what was drawn.
#pragma once

#include <string>
#include <vector>

#include "catalog/manholes/manhole_registry.h"
#include "tests/support/catalog_test.h"

// A line for each entity, with its coordinates in plan, such as "line 0,0 1,2.5".
std::vector<std::string> Drawn(const AcDbObjectIdArray& ids);

// Drawing settings, each given by its key and tagged text.
boost::shared_ptr<TevGis::Data::CPropertiesEx> MakeSettings(ItemValues values = {});

// Has a node at the origin, and the test plug-in registered for the manhole type "TEST".
class ManholeDrawingTest : public CatalogTest {
protected:
    ManholeDrawingTest();

    static TevGis::Data::CManholePluginRegistry& Registry();
    static TevGis::Data::IManholeTypePlugin& Plugin();

    // Stores an item of that type as the only manhole of the catalog, and has the node name it.
    TevGis::Data::CatalogItemPtr UseManhole(ItemValues values) const;

    // A pipe between the node and a new one, which has the given level at the node and falls by a metre.
    SectionPtr AddOutflow(const CString& guid, const AcGePoint3d& to, double level) const;
    SectionPtr AddInflow(const CString& guid, const AcGePoint3d& from, double level) const;

    NodePtr node = AddNode(L"node", AcGePoint3d::kOrigin);
    AcDbObjectIdArray ids;
};
