/*
 * Converts result-buffer chains to extended data groups and writes, extends and removes such data
 * on an object. Chains are compared as text, one "group=value" per item, so that order and group
 * codes are both checked.
 */
#include "foundation/cad/extended_data.h"

#include "host/database/entities/line.h"
#include "tests/support/chain_text.h"
#include "tests/support/drawing_test.h"

namespace {

using ExtendedData = DrawingTest;

TEST_F(ExtendedData, ConversionGivesEachValueThePlainGroupOfItsKind) {
    const ResbufChain chain(acutBuildList(8, L"layer", 1011, AcGePoint3d(1, 2, 3), RTREAL, 2.5, 62, 7, RTLONG, 70000));
    EXPECT_EQ(ChainText(ConvertToXDataList(chain.get()).release()),
              "1000=layer 1010=(1,2,3) 1040=2.5 1070=7 1071=70000");
    EXPECT_FALSE(ConvertToXDataList(nullptr));
}

TEST_F(ExtendedData, AnUnlistedTypeFollowsTheGroupBeforeItOnlyWhenItsValueSuits) {
    // Traced: the first RTANG has no group before it and is dropped, 1.5 follows a string and is
    // dropped, and 3.5 follows a real and takes its 1040. The binary chunk is dropped as well.
    ResbufChain chain(acutBuildList(RTANG, 0.5, RTSTR, L"a", RTANG, 1.5, RTREAL, 2.5, RTANG, 3.5));
    chain.AppendBytes(AcDb::kDxfXdBinaryChunk, "bytes");
    EXPECT_EQ(ChainText(ConvertToXDataList(chain.get()).release()), "1000=a 1040=2.5 1040=3.5");
}

TEST_F(ExtendedData, ItemsReplaceOrJoinThoseOfTheApplication) {
    const AcDbObjectPointer<AcDbObject> object(AddToModelSpace(new AcDbLine()), AcDb::kForWrite);
    // The object stays open for write throughout, so each call builds on what the previous one
    // left.
    const auto write = [&](int number, XDataMode mode) {
        EXPECT_EQ(WriteXData(*object, L"APP", ResbufChain(acutBuildList(1070, number)), mode), Acad::eOk);
        return ChainText(object->xData(L"APP"));
    };
    EXPECT_EQ(write(1, XDataMode::Append), "1001=APP 1070=1");
    EXPECT_EQ(write(2, XDataMode::Append), "1001=APP 1070=1 1070=2");
    // Prepended items go in behind the 1001 name, which has to stay first.
    EXPECT_EQ(write(3, XDataMode::Prepend), "1001=APP 1070=3 1070=1 1070=2");
    EXPECT_EQ(write(4, XDataMode::Replace), "1001=APP 1070=4");
    EXPECT_EQ(WriteXData(*object, L"", ResbufChain(acutBuildList(1070, 5))), Acad::eInvalidInput);
    EXPECT_EQ(ChainText(object->xData()), "1001=APP 1070=4");
    EXPECT_EQ(RemoveXData(*object, L"APP"), Acad::eOk);
    EXPECT_EQ(object->xData(), nullptr);
}

}  // namespace
