// The blocks that draw a storage's nodes.
#include "data/config/node_gfx.h"
#include "foundation/cad/block_import.h"
#include "host/os/format.h"
#include "topology/storage/topology_storage.h"

namespace TevGis::Topology {

namespace {

std::pair<AcDbObjectId, AcDbObjectId> ImportBlocks(const CNodeGfx& graphics) {
    const auto importBlock = [&graphics](const CString& name) {
        return ImportBlockFromDrawing(name, FormatText(L"%s%s.dwg", graphics.GetBlockFolder(), name));
    };
    if (graphics.IsConnNode()) {
        const AcDbObjectId block = importBlock(graphics.GetBlockNameCN());
        return {block, block};
    }
    return {importBlock(graphics.GetBlockNameM()), importBlock(graphics.GetBlockNameP())};
}

}  // namespace

AcDbObjectId& CTopologyStorage::GetNodeSymbolBlock(AcDbObjectId& out, const CNodeGfx* graphics, int variant) {
    if (!graphics) return out = {};

    // A failed import is remembered too, so that its message is not repeated for every node.
    const auto [entry, isNew] = m_symbolBlocks.try_emplace(graphics->GetId());
    if (isNew) entry->second = ImportBlocks(*graphics);
    return out = variant == NodeType::kPassThrough ? entry->second.second : entry->second.first;
}

}  // namespace TevGis::Topology
