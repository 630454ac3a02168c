// The data definitions that entity code uses most, looked up once.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace TevGis::Data {
class CDataDefinition;
}

namespace TevGis::Topology {

// How terrain elevations are numbered.
inline constexpr int kFirstTerrainIndex = 1;
// As numbering starts at 1, this is also the highest valid number. It sizes the table, ends the
// constructor's loop and bounds GetTerrainElev, so the three change together.
inline constexpr int kTerrainElevationCount = 10;

// A getter answers null when the data configuration holds no definition of its id.
class CEntityDataDefinitions {
    // The position of an id here is its slot in m_definitions, and the length of the list sizes
    // that table. The constructor walks the list to fill the slots, while the getters find theirs
    // by the text of the id, so entries can be moved or inserted without touching a getter. A new
    // id needs one entry here and one getter below.
    static constexpr auto kIds = std::to_array<std::wstring_view>({L"AS_COMPONENTID",
                                                                   L"AS_DEF_ID",
                                                                   L"AS_ELEMENT_CATALOGID",
                                                                   L"AS_ELEMENT_ID",
                                                                   L"AS_ELEMENT_IGNORE",
                                                                   L"AS_ELEMENT_REF",
                                                                   L"AS_ELEMTYPEID",
                                                                   L"AS_HEIGHT",
                                                                   L"AS_INTERNALTAG",
                                                                   L"AS_REF_NODE",
                                                                   L"AS_WIDTH",
                                                                   L"EMER_HEAD10",
                                                                   L"EMER_HEAD11",
                                                                   L"ENTITY_NAME",
                                                                   L"ENTITY_TYPE",
                                                                   L"GUID",
                                                                   L"ISY_POLYSECTION",
                                                                   L"LEVEL_LINE_0",
                                                                   L"LEVEL_LINE_1",
                                                                   L"LEVEL_LINE_ELEVATION",
                                                                   L"LEVEL_LINE_POSITION",
                                                                   L"LLP_INTERNAL",
                                                                   L"LEVEL_LINE_POSITION_STRING",
                                                                   L"LABEL_ARROW_CENTERED",
                                                                   L"LABEL_BASE_PT",
                                                                   L"LABEL_BRANCHMODE",
                                                                   L"LABEL_CHEM_SECTIONEND",
                                                                   L"LABEL_CHEM_SECTIONSTART",
                                                                   L"LABEL_DEPENDSON",
                                                                   L"LABEL_ENTITYALIGNED",
                                                                   L"LABEL_HANDLES_XSECTIONS",
                                                                   L"LABEL_OFFSET",
                                                                   L"LABEL_OTHER",
                                                                   L"LABEL_POS_ALIGNED_ANGLE",
                                                                   L"LABEL_POS_TYPE",
                                                                   L"LABEL_POS_VEC",
                                                                   L"LABEL_SCALE",
                                                                   L"LABEL_SYS_ID",
                                                                   L"LABEL_UPDATE_TYPE",
                                                                   L"MANHOLE_B",
                                                                   L"MANHOLE_BED",
                                                                   L"MANHOLE_B_MODE",
                                                                   L"MANHOLE_COVER",
                                                                   L"MANHOLE_ID",
                                                                   L"MANHOLE_LABEL_ID",
                                                                   L"MANHOLE_RT",
                                                                   L"PIPE_DIA_IN",
                                                                   L"PIPE_DIA_OUT",
                                                                   L"PIPE_REF",
                                                                   L"RT",
                                                                   L"NODE_E",
                                                                   L"NODE_S",
                                                                   L"SYSTEMID",
                                                                   L"TRENCH_REF",
                                                                   L"UPPERLAY_REF"});

    // An id that is not listed does not compile.
    static consteval size_t IndexOf(std::wstring_view id) {
        // A linear search that costs nothing at run time, because consteval forces it into the
        // compiler. With 55 ids the valid slots are 0 to 54; for an unknown id the checked access
        // at 55 would throw, which a constant expression may not do. If an id were listed twice,
        // the first slot would be found.
        size_t index = 0;
        while (kIds.at(index) != id) ++index;
        return index;
    }

public:
    using Definition = Data::CDataDefinition*;

    // The first call creates the instance and does all the lookups. The data configuration
    // therefore has to be loaded before it: a definition that is missing at that moment stays null
    // here, even if the configuration gains it later.
    static CEntityDataDefinitions* GetInstance();

    // There is no instance that has not been filled.
    int IsInitialized() const { return 1; }

    // Like the getters that follow, this is a plain read of one slot, here slot 0, with the index
    // already worked out by the compiler. The pointer comes from the data configuration and is not
    // freed by this class; callers must check it for null.
    Definition GetAsComponentId() const { return m_definitions[IndexOf(L"AS_COMPONENTID")]; }
    Definition GetAsDefId() const { return m_definitions[IndexOf(L"AS_DEF_ID")]; }
    Definition GetAsElementCatalogId() const { return m_definitions[IndexOf(L"AS_ELEMENT_CATALOGID")]; }
    // Slot 3. Ids are compared as whole strings, so this does not collide with AS_ELEMENT_IGNORE
    // or AS_ELEMENT_REF, which begin alike.
    Definition GetAsElementId() const { return m_definitions[IndexOf(L"AS_ELEMENT_ID")]; }
    Definition GetAsElementIgnore() const { return m_definitions[IndexOf(L"AS_ELEMENT_IGNORE")]; }
    Definition GetAsElementRef() const { return m_definitions[IndexOf(L"AS_ELEMENT_REF")]; }
    // This id is written without an underscore after ELEM, unlike the AS_ELEMENT ids; a different
    // spelling would stop the build rather than give null.
    Definition GetAsElemTypeId() const { return m_definitions[IndexOf(L"AS_ELEMTYPEID")]; }
    Definition GetAsHeight() const { return m_definitions[IndexOf(L"AS_HEIGHT")]; }
    Definition GetAsInternalTag() const { return m_definitions[IndexOf(L"AS_INTERNALTAG")]; }
    Definition GetAsRefNode() const { return m_definitions[IndexOf(L"AS_REF_NODE")]; }
    Definition GetAsWidth() const { return m_definitions[IndexOf(L"AS_WIDTH")]; }
    Definition GetEmerHead10() const { return m_definitions[IndexOf(L"EMER_HEAD10")]; }
    Definition GetEmerHead11() const { return m_definitions[IndexOf(L"EMER_HEAD11")]; }
    // CEntity::GetName and SetName do not come through here but ask CTopoEditor for their name
    // definition. ENTITY_NAME is also among the ids that GetPropertiesForCopy strips, so the value
    // under its tag does not reach the copied set.
    Definition GetEntityName() const { return m_definitions[IndexOf(L"ENTITY_NAME")]; }
    Definition GetEntityType() const { return m_definitions[IndexOf(L"ENTITY_TYPE")]; }
    // Separate from CEntity::GetGuid, which returns a member of the entity and consults no
    // definition.
    Definition GetGuid() const { return m_definitions[IndexOf(L"GUID")]; }
    Definition GetIsyPolySection() const { return m_definitions[IndexOf(L"ISY_POLYSECTION")]; }
    Definition GetLevelLine0() const { return m_definitions[IndexOf(L"LEVEL_LINE_0")]; }
    Definition GetLevelLine1() const { return m_definitions[IndexOf(L"LEVEL_LINE_1")]; }
    Definition GetLevelLineElevation() const { return m_definitions[IndexOf(L"LEVEL_LINE_ELEVATION")]; }
    Definition GetLevelLinePosition() const { return m_definitions[IndexOf(L"LEVEL_LINE_POSITION")]; }
    // The only id of this group without the LEVEL_LINE prefix. It takes slot 21, between
    // LEVEL_LINE_POSITION in slot 20 and LEVEL_LINE_POSITION_STRING in slot 22.
    Definition GetLlpInternal() const { return m_definitions[IndexOf(L"LLP_INTERNAL")]; }
    Definition GetLevelLinePositionString() const { return m_definitions[IndexOf(L"LEVEL_LINE_POSITION_STRING")]; }
    Definition GetLabelArrowCentered() const { return m_definitions[IndexOf(L"LABEL_ARROW_CENTERED")]; }
    Definition GetLabelBasePt() const { return m_definitions[IndexOf(L"LABEL_BASE_PT")]; }
    Definition GetLabelBranchMode() const { return m_definitions[IndexOf(L"LABEL_BRANCHMODE")]; }
    // The end stands before the start in the id list, in slots 26 and 27, so code that relied on
    // slot order would swap the two.
    Definition GetLabelChemSectionEnd() const { return m_definitions[IndexOf(L"LABEL_CHEM_SECTIONEND")]; }
    Definition GetLabelChemSectionStart() const { return m_definitions[IndexOf(L"LABEL_CHEM_SECTIONSTART")]; }
    Definition GetLabelDependsOn() const { return m_definitions[IndexOf(L"LABEL_DEPENDSON")]; }
    Definition GetLabelEntityAligned() const { return m_definitions[IndexOf(L"LABEL_ENTITYALIGNED")]; }
    Definition GetLabelHandlesXSections() const { return m_definitions[IndexOf(L"LABEL_HANDLES_XSECTIONS")]; }
    Definition GetLabelOffset() const { return m_definitions[IndexOf(L"LABEL_OFFSET")]; }
    Definition GetLabelOther() const { return m_definitions[IndexOf(L"LABEL_OTHER")]; }
    Definition GetLabelPosAlignedAngle() const { return m_definitions[IndexOf(L"LABEL_POS_ALIGNED_ANGLE")]; }
    Definition GetLabelPosType() const { return m_definitions[IndexOf(L"LABEL_POS_TYPE")]; }
    Definition GetLabelPosVec() const { return m_definitions[IndexOf(L"LABEL_POS_VEC")]; }
    Definition GetLabelScale() const { return m_definitions[IndexOf(L"LABEL_SCALE")]; }
    // A different id from SYSTEMID, which GetSystemId answers; the two have slots of their own, 37
    // and 52.
    Definition GetLabelSysId() const { return m_definitions[IndexOf(L"LABEL_SYS_ID")]; }
    Definition GetLabelUpdateType() const { return m_definitions[IndexOf(L"LABEL_UPDATE_TYPE")]; }
    // MANHOLE_B is also the beginning of MANHOLE_BED and MANHOLE_B_MODE, but only the full text
    // matches: the three resolve to slots 39, 40 and 41.
    Definition GetManholeB() const { return m_definitions[IndexOf(L"MANHOLE_B")]; }
    Definition GetManholeBed() const { return m_definitions[IndexOf(L"MANHOLE_BED")]; }
    Definition GetManholeBMode() const { return m_definitions[IndexOf(L"MANHOLE_B_MODE")]; }
    Definition GetManholeCover() const { return m_definitions[IndexOf(L"MANHOLE_COVER")]; }
    Definition GetManholeId() const { return m_definitions[IndexOf(L"MANHOLE_ID")]; }
    Definition GetManholeLabelId() const { return m_definitions[IndexOf(L"MANHOLE_LABEL_ID")]; }
    // Slot 45, apart from the plain RT in slot 49; neither getter falls back to the other when its
    // definition is missing.
    Definition GetManholeRt() const { return m_definitions[IndexOf(L"MANHOLE_RT")]; }
    Definition GetPipeDiaIn() const { return m_definitions[IndexOf(L"PIPE_DIA_IN")]; }
    Definition GetPipeDiaOut() const { return m_definitions[IndexOf(L"PIPE_DIA_OUT")]; }
    Definition GetPipeRef() const { return m_definitions[IndexOf(L"PIPE_REF")]; }
    Definition GetRt() const { return m_definitions[IndexOf(L"RT")]; }
    // As with the LABEL_CHEM pair, E comes before S: slot 50 here and slot 51 for NODE_S.
    Definition GetNodeE() const { return m_definitions[IndexOf(L"NODE_E")]; }
    Definition GetNodeS() const { return m_definitions[IndexOf(L"NODE_S")]; }
    // CEntity::GetSystem takes its definition from CTopoEditor, not from here. Storing a new value
    // with SetPropertyValue does not clear the system that an entity remembers, so ResetSystem has
    // to follow.
    Definition GetSystemId() const { return m_definitions[IndexOf(L"SYSTEMID")]; }
    Definition GetTrenchRef() const { return m_definitions[IndexOf(L"TRENCH_REF")]; }
    // Null for an index outside 1 to 10.
    Definition GetTerrainElev(int index) const;
    // The last slot, 54. It keeps its meaning when ids are added after it, since the index is
    // searched anew at each build.
    Definition GetUpperLayRef() const { return m_definitions[IndexOf(L"UPPERLAY_REF")]; }

private:
    // Private, so that other code comes to the filled tables through GetInstance and the lookups
    // run once.
    CEntityDataDefinitions();

    // Slot i belongs to kIds[i]. The pointers are not owned, and null marks an id that the
    // configuration did not define.
    std::array<Definition, kIds.size()> m_definitions{};
    // Kept apart from the table above because these ids are built from a number at run time and so
    // cannot be found by IndexOf. Slot i holds elevation i + 1.
    std::array<Definition, kTerrainElevationCount> m_terrainElevations{};
};

}  // namespace TevGis::Topology
