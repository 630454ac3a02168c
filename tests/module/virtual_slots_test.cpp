// Plug-ins, pipe handlers and clients are other binaries, compiled against the slots of these virtual functions. The
// tables below are the published order, written out apart from the headers, so that a reordered, added or removed
// virtual function fails here and not in someone else's module.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/manholes/manhole_plugin.h"
#include "catalog/pipes/pipe_manager.h"
#include "catalog/pipes/pipe_type_handler.h"
#include "kestil/entities.h"
#include "kestil/system.h"

namespace {

using TevGis::Data::CPipeManager;
using TevGis::Data::IManholeComponentPlugin;
using TevGis::Data::IManholeTypePlugin;
using TevGis::Data::IPipeTypeHandler;

// Under the Itanium C++ ABI a pointer to a virtual member function holds 1 plus the byte offset of the function's
// slot in the virtual table; a pointer to any other function holds its even address. -1 for one that is not virtual.
template <class Member>
std::ptrdiff_t SlotOf(Member member) {
    static_assert(sizeof member == 2 * sizeof(void*));
    std::uintptr_t pointer = 0;
    std::memcpy(&pointer, &member, sizeof pointer);
    if ((pointer & 1) == 0) return -1;
    return static_cast<std::ptrdiff_t>((pointer - 1) / sizeof(void*));
}

struct Slot {
    std::string function;
    std::ptrdiff_t expected;
    std::ptrdiff_t found;
};

#define SLOT(function, slot) (Slot{#function, slot, SlotOf(&function)})

void ExpectSlots(const std::vector<Slot>& slots) {
    for (const auto& [function, expected, found] : slots) EXPECT_EQ(found, expected) << function;
}

// A class that adds one virtual function shows where the interface's table ends: after its functions and, under the
// Itanium ABI, the two slots of a virtual destructor.
template <class Interface>
struct Extended : Interface {
    virtual void Added() = 0;
};

// Three places are kept free, and a component plug-in answers the same operations in the same places.
template <class Plugin>
std::vector<Slot> ManholePluginSlots() {
    return {
        SLOT(Plugin::Initialize, 0),
        SLOT(Plugin::GetItemTemplate, 1),
        SLOT(Plugin::Reserved2, 2),
        SLOT(Plugin::Reserved3, 3),
        SLOT(Plugin::BuildOutlines, 4),
        SLOT(Plugin::DrawNode5, 5),
        SLOT(Plugin::Reserved6, 6),
        SLOT(Plugin::DrawNode7, 7),
        SLOT(Plugin::DrawNode8, 8),
        SLOT(Plugin::GetComponents, 9),
        SLOT(Plugin::DrawNode10, 10),
        SLOT(Plugin::GetElementValue, 11),
        SLOT(Plugin::DrawNode12, 12),
        SLOT(Plugin::GetShapeKind, 13),
        SLOT(Plugin::GetDiameter, 14),
        SLOT(Plugin::GetItemValue15, 15),
        SLOT(Plugin::GetItemValue16, 16),
        SLOT(Plugin::GetItemValue17, 17),
        SLOT(Plugin::GetHeight, 18),
        SLOT(Plugin::GetItemValue19, 19),
        SLOT(Plugin::GetWallThickness, 20),
        SLOT(Plugin::GetItemValue21, 21),
        SLOT(Plugin::GetItemValue22, 22),
        // The destructor follows the published operations.
        SLOT(Extended<Plugin>::Added, 25),
    };
}

TEST(VirtualSlots, FollowThePublishedOrder) {
    for (const auto& [plugin, slots] :
         {std::pair("IManholeTypePlugin", ManholePluginSlots<IManholeTypePlugin>()),
          std::pair("IManholeComponentPlugin", ManholePluginSlots<IManholeComponentPlugin>())}) {
        SCOPED_TRACE(plugin);
        ExpectSlots(slots);
    }
    ExpectSlots({
        SLOT(IPipeTypeHandler::Reserved0, 0),
        SLOT(IPipeTypeHandler::Reserved1, 1),
        SLOT(IPipeTypeHandler::Reserved2, 2),
        SLOT(IPipeTypeHandler::Reserved3, 3),
        SLOT(IPipeTypeHandler::GetPipeKind, 4),
        SLOT(IPipeTypeHandler::GetItemValue5, 5),
        SLOT(IPipeTypeHandler::GetItemValue6, 6),
        SLOT(IPipeTypeHandler::GetNominalSize, 7),
        SLOT(IPipeTypeHandler::GetItemValue8, 8),
        SLOT(IPipeTypeHandler::GetItemValue9, 9),
        SLOT(IPipeTypeHandler::GetItemValue10, 10),
        SLOT(IPipeTypeHandler::ComputeValue11, 11),
        SLOT(IPipeTypeHandler::ComputeValue12, 12),
        SLOT(IPipeTypeHandler::ComputeValue13, 13),
        SLOT(IPipeTypeHandler::GetItemValue14, 14),
        SLOT(IPipeTypeHandler::GetDimension, 15),
        SLOT(IPipeTypeHandler::GetItemValue16, 16),
        SLOT(IPipeTypeHandler::GetItemValue17, 17),
        SLOT(IPipeTypeHandler::ComputeValue18, 18),
        SLOT(IPipeTypeHandler::GetInnerDiameter, 19),
        SLOT(IPipeTypeHandler::ComputeValue20, 20),
        SLOT(IPipeTypeHandler::ComputeValue21, 21),
        SLOT(Extended<IPipeTypeHandler>::Added, 24),
        // The manager is final; its one virtual function is the first.
        SLOT(CPipeManager::GetItemValue10, 0),

        // The connector's interfaces declare no destructor, so their tables end with their last function.
        SLOT(CKestilEntity::getName, 0),
        SLOT(CKestilEntity::getGuid, 1),
        SLOT(CKestilEntity::getObjectId, 2),
        SLOT(Extended<CKestilEntity>::Added, 3),

        SLOT(CKestilNode::getName, 0),
        SLOT(CKestilNode::getPosition, 3),
        SLOT(CKestilNode::isMultiSystem, 4),
        SLOT(CKestilNode::getTerrainElevation, 5),
        SLOT(CKestilNode::getManhole, 6),
        SLOT(Extended<CKestilNode>::Added, 7),

        SLOT(CKestilSection::getObjectId, 2),
        SLOT(CKestilSection::getStartNode, 3),
        SLOT(CKestilSection::getEndNode, 4),
        SLOT(CKestilSection::getStartLevelLine, 5),
        SLOT(CKestilSection::getEndLevelLine, 6),
        SLOT(CKestilSection::getLevelLinePosition, 7),
        SLOT(CKestilSection::getPipe, 8),
        SLOT(CKestilSection::isArc, 9),
        SLOT(CKestilSection::getRadius, 10),
        SLOT(Extended<CKestilSection>::Added, 11),

        SLOT(CKestilSystem::getId, 0),
        SLOT(CKestilSystem::getName, 1),
        SLOT(CKestilSystem::getTopologyType, 2),
        SLOT(CKestilSystem::getSystemFunction, 3),
        SLOT(Extended<CKestilSystem>::Added, 4),
    });
}

}  // namespace
