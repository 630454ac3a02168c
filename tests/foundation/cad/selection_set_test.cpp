/*
 * Builds selection filters from lists of types, layers and blocks plus an application name, and
 * checks what they select. Lists are joined by "and", the names within a list by "or".
 */
#include "foundation/cad/selection_set.h"

#include "foundation/cad/extended_data.h"
#include "foundation/cad/layer_helper.h"
#include "tests/support/chain_text.h"
#include "tests/support/entity_test.h"

namespace {

using testing::ElementsAre;
using Selection = EntityTest;

AcDbObjectIdArray Select(const CStringArray& types, const CStringArray& layers = {}, const CStringArray& blocks = {},
                         const wchar_t* application = nullptr) {
    // The temporary chain lives until the end of this statement, so the filter outlasts the
    // selection that reads it.
    return SelectionSet(ResbufChain(BuildSelectionFilter(&types, &layers, &blocks, application)).get()).Ids();
}

TEST(BuildSelectionFilter, BracketsOnlyListsOfSeveralNames) {
    const CStringArray types = {L"LINE", L"ARC"}, blocks = {L"B"}, none;
    // Two types need the OR brackets, a single block does not, and the empty layer list leaves no
    // trace. The application goes last, behind the -3 marker.
    EXPECT_EQ(ChainText(BuildSelectionFilter(&types, &none, &blocks, L"A")),
              "-4=<OR 0=LINE 0=ARC -4=OR> 2=B -3= 1001=A");
    EXPECT_EQ(BuildSelectionFilter(&none, nullptr, &none, nullptr), nullptr);
}

TEST_F(Selection, FindsWhatMeetsEveryCondition) {
    const AcDbObjectId line = AddLine({}, {1, 0, 0});
    const AcDbObjectId node = AddReference(DefineBlock(L"Node", {}), {});
    // This makes Pipes current, so the line and the circle added next both lie on it.
    CLayerHelper().AddLayer(L"Pipes", 1, true, L"Continuous", false, false, false);
    const AcDbObjectId pipe = AddLine({}, {2, 0, 0});
    const AcDbObjectId circle = AddCircle({}, 1);
    WriteXData(*Open(circle, AcDb::kForWrite), L"VIEW", ResbufChain(acutBuildList(AcDb::kDxfXdInteger16, 1)));

    // Without conditions the filter is null, which selects everything.
    EXPECT_THAT(Select({}), ElementsAre(line, node, pipe, circle));
    EXPECT_THAT(Select({L"circle", L"LINE"}), ElementsAre(line, pipe, circle));
    // The circle is on the layer but of the wrong type, and the node has the right type but
    // another layer.
    EXPECT_THAT(Select({L"LINE", L"INSERT"}, {L"PIPES", L"Other"}), ElementsAre(pipe));
    EXPECT_THAT(Select({}, {}, {L"Node"}), ElementsAre(node));
    EXPECT_THAT(Select({}, {}, {}, L"VIEW"), ElementsAre(circle));
    EXPECT_THAT(Select({L"LINE"}, {}, {}, L"VIEW"), ElementsAre());
}

TEST_F(Selection, AFaultyFilterSelectsNothing) {
    AddLine({}, {1, 0, 0});
    const ResbufChain unclosed(acutBuildList(AcDb::kDxfOperator, L"<OR", RTDXF0, L"LINE"));
    // A group the selection does not know makes it empty instead of being ignored.
    const ResbufChain unknownGroup(acutBuildList(AcDb::kDxfColor, 1));
    EXPECT_THAT(SelectionSet(unclosed.get()).Ids(), ElementsAre());
    EXPECT_THAT(SelectionSet(unknownGroup.get()).Ids(), ElementsAre());
}

}  // namespace
