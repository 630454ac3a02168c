// Forms of entities that other programs write and we do not.
#include <algorithm>

#include "host/database/entities/mtext.h"
#include "tests/host/database/entities/entity_test.h"

namespace {

class ForeignForms : public EntityTest {
protected:
    // The groups are written on one line, with a blank after each code and each value.
    AcDbObjectId Read(std::string_view entity) {
        std::string file = "0 SECTION 2 ENTITIES " + std::string(entity) + " 0 ENDSEC 0 EOF ";
        std::replace(file.begin(), file.end(), ' ', '\n');
        OpenDrawing(Folder().Write("foreign.dxf", file));
        return ModelSpaceIds().at(0);
    }
};

TEST_F(ForeignForms, LieWhereTheirProgramMeantThem) {
    struct Case {
        std::string_view groups;
        AcGePoint3d minimum, maximum;
    };
    const Case cases[] = {
        // Mirrored: the coordinates are those of a plane seen from below.
        {"0 ARC 10 5 20 0 30 2 40 1 210 0 220 0 230 -1 50 0 51 90", {-6, 0, -2}, {-5, 1, -2}},
        // A smoothed polyline does not reach its frame.
        {"0 POLYLINE 66 1 30 7 70 4 0 VERTEX 10 9 20 9 70 16 0 VERTEX 10 0 20 0 70 8 0 VERTEX 10 1 20 2 70 8 0 SEQEND",
         {0, 0, 7},
         {1, 2, 7}},
        {"0 SOLID 10 1 20 1 11 2 21 1 12 2 22 3", {1, 1, 0}, {2, 3, 0}},
        // A polyline loop, followed by a seed point.
        {"0 HATCH 100 AcDbHatch 10 0 20 0 2 SOLID 70 1 91 1 92 3 72 1 73 1 93 2 10 0 20 0 42 1 10 2 20 0 42 0 97 0 "
         "75 0 76 1 98 1 10 50 20 50",
         {0, -1, 0},
         {2, 0, 0}},
        // The angles of a clockwise edge count clockwise.
        {"0 HATCH 100 AcDbHatch 2 SOLID 70 1 91 1 92 1 93 2 72 2 10 0 20 0 40 1 50 0 51 90 73 0 "
         "72 1 10 0 20 -1 11 1 21 0 97 0 75 0",
         {0, -1, 0},
         {1, 0, 0}},
    };
    for (const Case& form : cases)
        EXPECT_THAT(BoxOf(Read(form.groups)), Spans(form.minimum, form.maximum)) << form.groups;
}

TEST_F(ForeignForms, AConstantWidthAndALongTextAreKept) {
    double start = 0;
    double end = 0;
    AcDbObjectPointer<AcDbPolyline>(Read("0 LWPOLYLINE 90 2 43 0.5 10 0 20 0 10 1 20 0"))->getWidthsAt(0, start, end);
    EXPECT_EQ(start, 0.5);
    EXPECT_EQ(end, 0.5);
    EXPECT_EQ(AcDbObjectPointer<AcDbMText>(Read("0 MTEXT 3 ab 3 cd 1 ef"))->contents(), L"abcdef");
}

TEST_F(ForeignForms, WhatCannotBeHeldLoadsButIsNotWritten) {
    for (const std::string_view groups :
         {"0 POLYLINE 66 1 70 64 0 VERTEX 10 1 20 1 70 192 0 SEQEND", "0 DIMENSION 70 36",
          "0 HATCH 100 AcDbHatch 91 1 92 1 93 1 72 4 94 3 97 0 75 0"}) {
        EXPECT_FALSE(AcDbObjectPointer<AcDbEntity>(Read(groups))->hasDxfForm()) << groups;
    }
}

}  // namespace
