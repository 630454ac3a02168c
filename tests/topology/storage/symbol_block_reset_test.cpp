/*
 * Checks that a symbol block whose import failed stays missing only until the caches are reset,
 * and that one reset reaches both the network storage and the current auxiliary one.
 */
#include "data/config/module_configuration.h"
#include "data/config/node_gfx.h"
#include "tests/support/network_test.h"

namespace TevGis::Topology {
namespace {

using SymbolBlockReset = NetworkTest;

TEST_F(SymbolBlockReset, BothStoragesForgetAFailedImport) {
    CNodeGfx graphics;
    graphics.SetBlockFolder(SourcePath("examples/support/symbols/"));
    graphics.SetConnNode(1);
    graphics.SetBlockNameCN(L"Missing");
    const auto hasBlock = [&](CTopologyStorage& storage) {
        AcDbObjectId block;
        return !storage.GetNodeSymbolBlock(block, &graphics, NodeType::kPassThrough).isNull();
    };
    EXPECT_FALSE(hasBlock(Network()));
    EXPECT_FALSE(hasBlock(CurrentAuxStorage()));

    graphics.SetBlockNameCN(L"Connection");
    // The failed import is remembered for these graphics, so the new name alone would still give
    // no block.
    CModuleConfiguration::GetInstance()->ResetSymbolBlockCaches();
    EXPECT_TRUE(hasBlock(Network()));
    EXPECT_TRUE(hasBlock(CurrentAuxStorage()));
}

}  // namespace
}  // namespace TevGis::Topology
