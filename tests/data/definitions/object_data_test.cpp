#include "data/definitions/data_api.h"
#include "data/definitions/data_configuration.h"
#include "data/values/data_box.h"
#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/extended_data.h"
#include "host/database/entities/line.h"
#include "tests/support/chain_text.h"
#include "tests/support/drawing_test.h"
#include "tests/support/thrown.h"

namespace TevGis::Data {
namespace {

class ObjectData : public DrawingTest {
protected:
    ObjectData() {
        definition.SetReader(CDataConfiguration::GetInstance()->FindReader(L"generic"));
        definition.SetWriter(CDataConfiguration::GetInstance()->FindWriter(L"generic"));
    }

    BOOL Write(int kind, const CDataBox& box) {
        definition.SetDataType(kind);
        return SetObjectData(&definition, &object, box);
    }

    BOOL Read(int kind, BOOL applyScale = FALSE) {
        definition.SetDataType(kind);
        return GetObjectData(&definition, &object, value, applyScale);
    }

    std::string Stored() const { return ChainText(object->xData()); }

    const AcDbObjectId id = AddToModelSpace(new AcDbLine());
    CEntityPtr<AcDbEntity> object{id, AcDb::kForWrite};
    CDataDefinition definition{L"ID", L"APP"};
    CDataBox value;
};

TEST_F(ObjectData, EachKindReplacesTheApplicationsItemsAndReadsBack) {
    const std::pair<CDataBox, const char*> cases[] = {
        {CDataBox(CStringArray{L"a", L"", L"b"}), "1001=APP 1000=a 1000= 1000=b"},
        {CDataBox(L"text"), "1001=APP 1000=text"},
        {CDataBox(2.5), "1001=APP 1040=2.5"},
        {CDataBox(-32768), "1001=APP 1070=-32768"},
        {CDataBox(70000L), "1001=APP 1071=70000"},
        {CDataBox(AcGePoint3d(1, 2, 3)), "1001=APP 1010=(1,2,3)"},
        {CDataBox(AcGePoint3dArray{{1, 2, 3}, {4, 5, 6}}), "1001=APP 1010=(1,2,3) 1010=(4,5,6)"},
    };
    for (const auto& [box, items] : cases) {
        EXPECT_TRUE(Write(box.GetType(), box));
        EXPECT_EQ(Stored(), items);
        EXPECT_TRUE(Read(box.GetType()));
        EXPECT_EQ(value.ToTaggedString(), box.ToTaggedString());
    }
}

TEST_F(ObjectData, ValuesTakeTheirDefinitionsKindAndSurviveTheFile) {
    EXPECT_TRUE(SetObjectDataById(L"SYSTEMID", &object, CDataBox(L"7")));
    EXPECT_TRUE(SetObjectDataById(L"ENTITY_NAME", &object, CDataBox(12)));
    EXPECT_FALSE(SetObjectDataById(L"UNKNOWN", &object, CDataBox(1)));
    object.Close();
    OpenDrawing(SaveDrawing());
    object.Open(ModelSpaceIds().at(0), AcDb::kForRead);
    EXPECT_EQ(Stored(), "1001=TG_ID_SYSTEM 1071=7 1001=TG_NAME 1000=12");
    EXPECT_TRUE(GetObjectDataById(L"SYSTEMID", &object, value));
    EXPECT_EQ(value.ToTaggedString(), L"50107");
    EXPECT_FALSE(GetObjectDataById(L"AS_NOMINALPRESSURE", &object, value));
}

TEST_F(ObjectData, ARefusedWriteLeavesTheData) {
    ASSERT_TRUE(Write(kShortKind, CDataBox(32767)));
    EXPECT_FALSE(Write(kShortKind, CDataBox(32768)));
    EXPECT_FALSE(Write(kShortKind, CDataBox(-1e12)));
    EXPECT_FALSE(Write(kStringListKind, CDataBox(CStringArray())));
    EXPECT_FALSE(Write(kPointListKind, CDataBox(AcGePoint3dArray())));
    EXPECT_FALSE(Write(kColorKind, CDataBox(1)));
    EXPECT_EQ(ThrownBy([&] { Write(kRealKind, CDataBox()); }), L"Data Layer exception: Null value");

    object.Open(id, AcDb::kForRead);
    EXPECT_FALSE(Write(kShortKind, CDataBox(1)));
    EXPECT_EQ(object.GetStatus(), Acad::eNotOpenForWrite);
    EXPECT_FALSE(definition.GetWriter()->RemoveObject(&definition, &object, nullptr));
    EXPECT_EQ(Stored(), "1001=APP 1070=32767");

    object.Open(id, AcDb::kForWrite);
    EXPECT_TRUE(definition.GetWriter()->RemoveObject(&definition, &object, nullptr));
    EXPECT_EQ(Stored(), "");
}

TEST_F(ObjectData, AMissingScalarIsNullAndAMissingListIsEmpty) {
    value.SetDouble(1.0);
    EXPECT_TRUE(Read(kRealKind));
    EXPECT_TRUE(value.IsNull());
    EXPECT_FALSE(Read(kStringListKind));
    EXPECT_EQ(value.ToTaggedString(), L"5023");
    EXPECT_FALSE(Read(kPointListKind));
    EXPECT_EQ(value.ToTaggedString(), L"6000");
}

TEST_F(ObjectData, ReadersTakeOnlyItemsOfTheirKind) {
    ASSERT_EQ(WriteXData(*object, L"APP",
                         ResbufChain(acutBuildList(1070, 3, 1002, L"{", 1000, L"a", 1041, 0.5, 1011,
                                                   AcGePoint3d(1, 2, 3), 1005, L"2F", 1040, 9.0, 1002, L"}"))),
              Acad::eOk);
    const std::pair<int, const wchar_t*> cases[] = {
        {kStringListKind, L"5023a®2F®"},
        {kPointListKind, L"6000    1.00000000‰    2.00000000‰    3.00000000"},
        {kTextKind, L"5005{"},
        {kRealKind, L"5001    0.50000000"},
        {kLongKind, L"0"},
    };
    for (const auto& [kind, expected] : cases) {
        EXPECT_TRUE(Read(kind));
        EXPECT_EQ(value.ToTaggedString(), expected);
    }
}

TEST_F(ObjectData, ScalingNeedsBothTheRequestAndTheDefinition) {
    definition.SetScaleFactor(1000.0);
    definition.SetOffset(0.5);
    Write(kRealKind, CDataBox(0.25));
    Read(kRealKind, TRUE);
    EXPECT_EQ(value.GetDouble(), 0.25);
    definition.SetDoCalculation(TRUE);
    Read(kRealKind, FALSE);
    EXPECT_EQ(value.GetDouble(), 0.25);
    Read(kRealKind, TRUE);
    EXPECT_EQ(value.GetDouble(), 250.5);

    Write(kShortKind, CDataBox(-70));
    Read(kShortKind, TRUE);
    EXPECT_EQ(value.GetShort(), -69999);
}

}  // namespace
}  // namespace TevGis::Data
