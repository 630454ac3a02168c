/*
 * Checks that creating a group under a taken name adds to the existing one, until that group turns
 * anonymous and frees the name.
 */
#include "foundation/cad/groups.h"

#include "host/database/group.h"
#include "host/database/object_pointer.h"
#include "tests/support/entity_test.h"

namespace {

using Groups = EntityTest;

TEST_F(Groups, AGroupIsReusedUntilItBecomesAnonymous) {
    const AcDbObjectIdArray lines = {AddLine({}, {1, 0, 0}), AddLine({}, {2, 0, 0})};
    AcDbObjectId firstId, id;
    CreateGroup(firstId, L"Scheme", L"first", {lines[0]}, false);
    // The last argument makes the group anonymous after the second line has joined it. The first
    // description stays.
    EXPECT_EQ(CreateGroup(id, L"Scheme", L"second", {lines[1]}, true), firstId);
    EXPECT_NE(CreateGroup(id, L"Scheme", L"third", {}, false), firstId);

    const AcDbObjectPointer<AcDbGroup> group(firstId);
    AcDbObjectIdArray members;
    group->allEntityIds(members);
    EXPECT_EQ(members, lines);
    EXPECT_EQ(group->description(), L"first");
    EXPECT_TRUE(group->isAnonymous());
}

}  // namespace
