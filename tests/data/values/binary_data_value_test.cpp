/*
 * Stores a value under a name on a drawing entity, saves and reopens the drawing, and reads the
 * value back, comparing tagged texts.
 */
#include "foundation/cad/binary_data_value.h"

#include "data/values/data_box.h"
#include "tests/support/entity_test.h"

namespace {

using TevGis::Data::CDataBox;
using BinaryDataValue = EntityTest;

TEST_F(BinaryDataValue, IsReadBackFromTheSavedDrawing) {
    const AcDbObjectId id = AddCircle({}, 1);
    const CDataBox written(L"Stra\u00DFe");
    CDataBox value(7);
    // Writing fails because the entity is not open for write.
    EXPECT_FALSE(WriteBinaryDataValue(L"Street", Open(id), written));
    EXPECT_FALSE(ReadBinaryDataValue(L"Street", Open(id), value));
    EXPECT_TRUE(WriteBinaryDataValue(L"Street", Open(id, AcDb::kForWrite), written));

    OpenDrawing(SaveDrawing());
    const auto entity = Open(ModelSpaceIds().at(0));
    // An unknown name on an entity that has data still succeeds, but leaves the value untouched.
    EXPECT_TRUE(ReadBinaryDataValue(L"Other", entity, value));
    EXPECT_EQ(value.ToTaggedString(), CDataBox(7).ToTaggedString());
    EXPECT_TRUE(ReadBinaryDataValue(L"Street", entity, value));
    EXPECT_EQ(value.ToTaggedString(), written.ToTaggedString());
}

}  // namespace
