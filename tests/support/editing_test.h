// The fixture of the editor's tests, on the configuration and the symbols of examples/support.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/example_support.h"
#include "tests/support/geometry_matchers.h"
#include "tests/support/network_test.h"
#include "topology/editor/topo_editor.h"
#include "topology/systems/system_manager.h"

// Starts with two systems that have no layers yet: the current one, SEWER (id 1), and the axis system ROAD (id 2).
class EditingTest : public NetworkTest {
protected:
    using CEntity = TevGis::Topology::CEntity;
    using CGisSystem = TevGis::System::CGisSystem;

    EditingTest();

    static TevGis::System::CGisSystems& Systems();
    static CGisSystem* Sewer() { return Systems().FindSystemById(1); }
    static CGisSystem* Road() { return Systems().FindSystemById(2); }
    // Gives every system the layers of its template, in the drawing too.
    static void CreateLayers();

    // A node from the editor that is stored in the network and drawn as a manhole on layer 0.
    NodePtr CreateManhole(const AcGePoint3d& position, CGisSystem* system = Sewer());
    // A node outside any topology that has a terrain elevation.
    static NodePtr Surveyed(const CString& guid, const AcGePoint3d& position, double elevation, int index = 1);

    // What an entity's drawing object shows; "?" when it has none of the right kind.
    static CString LayerOf(const CEntity& entity);
    static CString BlockOf(const CEntity& entity);
    static CString LabelOf(const CEntity& entity);
    // As a line such as "1001=TG_GUID 1000=...".
    static std::string ExtendedDataOf(const CEntity& entity);

    // NaN when the node has none.
    static double TerrainOf(const NodePtr& node, int index = 1);
    static std::vector<CString> ListOf(const CEntity& entity, std::wstring_view key);

    ExampleSupport support;
    TevGis::Topology::CTopoEditor& editor = *TevGis::Topology::CTopoEditor::GetInstance();
};
