/*
 * Checks the export of entity values to extended data on drawing objects, and the selection of
 * objects that carry a 3D view mark. The export is driven by configVRMData.xml, which maps a value
 * id to an application name. Tests rewrite that file between exports, and the next export follows
 * the new content.
 */
#include <gmock/gmock.h>

#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/extended_data.h"
#include "tests/support/chain_text.h"
#include "tests/support/network_test.h"
#include "topology/editor/topo_editor.h"

namespace TevGis::Topology {
namespace {

using Data::CDataBox;

class ValueExportTest : public NetworkTest {
protected:
    ValueExportTest() {
        // The ini file names the test folder as the install folder, so the configuration files
        // written there are found.
        Folder().Write("TEVX_Ostrel7.ini", "[TEVX_Ostrel7_Main]\nTEVX_Ostrel7_install=" + Folder().Root().string());
    }

    // All extended data of the node's drawing object after an export.
    std::string Exported() const {
        // The null id in the list must not make the export fail.
        EXPECT_EQ(editor.ExportValuesAsExtendedData({{node, {AcDbObjectId(), node->GetObjectId()}}}), 0);
        return ChainText(CEntityPtr<AcDbEntity>(node->GetObjectId(), AcDb::kForRead)->xData());
    }

    const CTopoEditor& editor = *CTopoEditor::GetInstance();
    const NodePtr node = AddNode(L"A", {});
};

TEST_F(ValueExportTest, EachKindOfValueReplacesTheLastAsOneItem) {
    Folder().Write("configVRMData.xml", R"(<vrmexport><data uname="SYSTEMID" vrmname="VRM"/></vrmexport>)");
    const std::pair<CDataBox, std::string> cases[] = {
        {CDataBox(1.5), "1040=1.5"},       {CDataBox(7), "1070=7"},
        {CDataBox(32767L), "1070=32767"},  {CDataBox(32768L), "1071=32768"},
        {CDataBox(-32768), "1070=-32768"}, {CDataBox(-32769), "1071=-32769"},
        {CDataBox(L"Main"), "1000=Main"},  {CDataBox(AcGePoint3d(1, 2, 3)), "1000="},
    };
    for (const auto& [value, item] : cases) {
        SetValue(*node, L"SYSTEMID", value);
        // The whole chain is compared, so an item left from the previous value would show.
        EXPECT_EQ(Exported(), "1001=VRM " + item);
    }
}

TEST_F(ValueExportTest, WhatIsMissingIsSkippedQuietly) {
    node->SetName(L"K1");
    EXPECT_EQ(Exported(), "");
    // A root element with another name is treated like a missing file.
    Folder().Write("configVRMData.xml", R"(<other><data uname="ENTITY_NAME" vrmname="NAME"/></other>)");
    EXPECT_EQ(Exported(), "");
    // Four entries that can't be exported precede the good one, which proves that skipping doesn't
    // end the loop.
    Folder().Write("configVRMData.xml", R"(<vrmexport>
        <data uname="ENTITY_NAME"/><data vrmname="NO_ID"/><data uname="UNKNOWN" vrmname="NO_DEFINITION"/>
        <data uname="SYSTEMID" vrmname="NO_VALUE"/><data uname="ENTITY_NAME" vrmname="NAME"/></vrmexport>)");
    EXPECT_EQ(Exported(), "1001=NAME 1000=K1");
    EXPECT_EQ(Printed(), "");
}

TEST_F(ValueExportTest, TheSelectionAppendsTheEntitiesOfA3dView) {
    AcDbObjectIdArray ids{node->GetObjectId()};
    EXPECT_EQ(editor.SelectEntitiesWith3DView(ids), RTNORM);
    EXPECT_EQ(ids.length(), 1);

    const AcDbObjectId shown = AddNode(L"B", {1, 0, 0})->GetObjectId();
    WriteXData(*CEntityPtr<AcDbEntity>(shown, AcDb::kForWrite), L"TEV_3DVIEW",
               ResbufChain(acutBuildList(AcDb::kDxfXdInteger16, 1)));
    EXPECT_EQ(editor.SelectEntitiesWith3DView(ids), RTNORM);
    // The first id was in the array beforehand and stays, although its object carries no mark.
    EXPECT_EQ(ids, (AcDbObjectIdArray{node->GetObjectId(), shown}));
}

}  // namespace
}  // namespace TevGis::Topology
