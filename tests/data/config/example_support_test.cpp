/*
 * Checks that the example support folder agrees with itself: the line topology has functions and
 * auxiliary nodes, and the blocks they name can be opened as drawings. ExampleSupport is a member
 * of the fixture, so it is set up before the test body asks the module for the topology.
 */
#include "tests/support/example_support.h"

#include <set>

#include "data/config/module_configuration.h"
#include "data/config/topology_configuration.h"
#include "tests/support/drawing_test.h"

namespace TevGis {
namespace {

class ExampleSupportFolder : public DrawingTest {
    ExampleSupport m_support;
};

TEST_F(ExampleSupportFolder, EveryFunctionHasLayersAndEverySymbolADrawing) {
    const CTopology* line = CModuleConfiguration::GetInstance()->GetTopology(kLineTopology);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetFunctions().size(), 2u);
    EXPECT_EQ(line->GetAuxNodeGfxMap().size(), 4u);

    // A set, since several node graphics may name the same drawing; an empty block name asks for
    // none.
    std::set<CString> files;
    const auto addBlocks = [&](const CNodeGfx& graphics) {
        for (const CString& block : {graphics.GetBlockNameM(), graphics.GetBlockNameP(), graphics.GetBlockNameCN()}) {
            if (!block.IsEmpty()) files.insert(graphics.GetBlockFolder() + block + L".dwg");
        }
    };
    for (const auto& [nodeType, graphics] : line->GetAuxNodeGfxMap()) addBlocks(*graphics);
    for (const auto& function : line->GetFunctions()) {
        for (const auto& graphics : function->GetNodeGfxList()) addBlocks(*graphics);
    }

    EXPECT_EQ(files.size(), 7u);
    for (const CString& file : files) {
        // readDwgFile needs a database built without the default drawing, hence the first false.
        AcDbDatabase symbol(false, false);
        EXPECT_EQ(symbol.readDwgFile(file), Acad::eOk) << ToUtf8(file);
    }
}

}  // namespace
}  // namespace TevGis
