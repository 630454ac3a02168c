/*
 * Covers the topology configuration from its XML form to the answers given from it. Reading builds
 * topologies with functions, auxiliary nodes and entity types and drops functions that have no
 * layer set in LayersTemplate.xml, so the fixture writes the layer sets first.
 * CModuleConfiguration reads the file once and answers lookups, and a data definition expands its
 * filter from the same topologies. The later tests need no files: they check fixed tables of
 * message numbers, node types and type names.
 */
#include "data/config/topology_configuration.h"

#include "data/config/entity_type.h"
#include "data/config/module_configuration.h"
#include "data/definitions/data_definition.h"
#include "foundation/text/string_lists.h"
#include "host/os/numbers.h"
#include "tests/data/config/support_folder_test.h"

namespace TevGis {
namespace {

// Every attribute that the reader takes, in the form that the writer gives it.
const CString kStored =
    LR"(<topologyConfiguration defaultTopology="1" defaultFunction="3">)"
    LR"(<topology topologyType="1" nameTag="line" OnOff="1" msgNameUI="4" topologyProvider="a=3Db" hasFunctions="5">)"
    LR"(<auxNodes><nodeGfx name="=C3=A9" msgName="0" blockNameM="M" blockNameP="P" id="8192" userDefined="6")"
    LR"( thAttM="TM" thAttP="TP" attM="a:1;a:;" attP="b:2;" writeTH="7" writeAtt="8" thFrmt="&lt;[TH]" isConnNode="0")"
    LR"( blockNameCN="" scale="  -2.50000" lsEquId="L" /></auxNodes>)"
    LR"(<entityType type="1" msgName="9"/><entityType type="4096" msgName="10"/>)"
    LR"(<topologyFunction name="Sewer" id="3" OnOff="11" userDefined="12" provider="&amp;">)"
    LR"(<nodeGfx name="13" msgName="13&quot;" blockNameM="M2" blockNameP="P2" id="14" userDefined="15" thAttM="")"
    LR"( thAttP="" attM="" attP="" writeTH="1" writeAtt="0" thFrmt="" isConnNode="16" blockNameCN="CN")"
    LR"( scale="   1.00000" lsEquId="L2" /></topologyFunction></topology></topologyConfiguration>)";

class TopologyConfiguration : public SupportFolderTest {
protected:
    // Lines get layer sets for the functions 3 and 4, polygons one without a function; a line
    // function such as 2 is therefore dropped on reading. The ini file written by the base class
    // supplies the support and block folders.
    TopologyConfiguration() {
        WriteLayerSets(R"(<layerSet topologyType="line" systemFunction="3"/>
            <layerSet topologyType="line" systemFunction="4"/><layerSet topologyType="polygon"/>)");
    }

    // The list belongs to m_configuration, so references into it are good until the next read
    // replaces the topologies.
    const std::vector<CTopologyConfiguration::TopologyPtr>& Read(const CString& topologies) {
        m_configuration.ReadXml(L"<topologyConfiguration>" + topologies + L"</topologyConfiguration>");
        return m_configuration.GetTopologies();
    }

    void WriteTopologies(const std::string& topologies) const {
        m_folder.Write("topologyConfiguration.xml",
                       "<topologyConfiguration>" + topologies + "</topologyConfiguration>");
    }

    CTopologyConfiguration m_configuration;
};

TEST_F(TopologyConfiguration, SavingAndLoadingChangeNothing) {
    ASSERT_EQ(m_configuration.ReadXml(kStored), 1);
    ASSERT_EQ(m_configuration.SaveToFile(m_folder.Path("saved.xml")), 1);

    CTopologyConfiguration loaded;
    EXPECT_EQ(loaded.LoadFromFile(m_folder.Path("saved.xml")), 1);
    EXPECT_EQ(loaded.LoadFromFile(m_folder.Path("missing.xml")), 0);
    // Equal to the character, because kStored is already in the writer's form, such as a scale
    // padded to ten characters. It also shows that the load of the missing file changed nothing.
    EXPECT_EQ(loaded.ToXml(), kStored);

    // Another root is refused, but the topologies are emptied all the same, while the defaults
    // stay at 1 and 3.
    EXPECT_EQ(loaded.ReadXml(L"<other/>"), 0);
    EXPECT_EQ(loaded.ToXml(),
              LR"(<topologyConfiguration defaultTopology="1" defaultFunction="3"></topologyConfiguration>)");
}

TEST_F(TopologyConfiguration, OffersOnlyWhatHasALayerSet) {
    const auto& topologies = Read(
        LR"(
        <topology topologyType="1" OnOff="5"><topologyFunction id="2"/><topologyFunction id="3" msgName="0" name="N"/>
        </topology>
        <topology topologyType="1" OnOff="1"><topologyFunction id="2"/></topology>
        <topology topologyType="2" OnOff="-1"/>)");

    // Function 2 has no layer set and goes; 3 stays. OnOff 5 and -1 are read as 1, and the second
    // topology, left without functions, is switched to 0 although it asks for 1. The polygon
    // topology names no function and stays on through its own layer set.
    ASSERT_EQ(topologies.size(), 3u);
    ASSERT_EQ(topologies[0]->GetFunctions().size(), 1u);
    EXPECT_EQ(topologies[0]->GetFunctionMap().size(), 1u);
    // The text of msgName wins over the name "N", even for message number 0.
    EXPECT_EQ(topologies[0]->GetFunctions()[0]->GetName(), L"0");
    EXPECT_EQ(topologies[0]->GetFunctions()[0]->GetTopologyType(), kLineTopology);
    EXPECT_EQ(topologies[0]->GetOnOff(), 1);
    EXPECT_EQ(topologies[1]->GetOnOff(), 0);
    EXPECT_EQ(topologies[2]->GetOnOff(), 1);
    EXPECT_EQ(m_configuration.GetDefaultTopology(), 0);
}

TEST_F(TopologyConfiguration, FindsTheFirstOfAKey) {
    const auto& topologies = Read(
        LR"(
        <topology topologyType="1" nameTag="line"><entityType type="1" msgName="5"/><entityType type="1" msgName="6"/>
            <auxNodes><nodeGfx id="-1" name="first"/><nodeGfx id="-1" name="second"/></auxNodes></topology>
        <topology topologyType="1" nameTag="Other"/>)");
    CTopologyConfiguration::TopologyPtr topology;
    CTopology::NodeGfxPtr graphics;

    EXPECT_EQ(m_configuration.GetTopology(topology, kLineTopology), topologies[0]);
    EXPECT_EQ(m_configuration.GetTopologyByName(topology, L"LINE"), topologies[0]);
    // "Other" is the nameTag of the second topology, but it is not the name of a topology type and
    // finds nothing.
    EXPECT_FALSE(m_configuration.GetTopologyByName(topology, L"Other"));
    CTopology::EntityTypePtr type;
    // Duplicates stay in the list; the lookup by type takes the first.
    EXPECT_EQ(topologies[0]->GetEntityTypes().size(), 2u);
    EXPECT_EQ(topologies[0]->GetEntityType(type, 1)->GetMsgName(), 5);
    EXPECT_EQ(topologies[0]->GetAuxNodeGfx(graphics, -1)->GetName(), L"first");
    EXPECT_FALSE(topologies[0]->GetAuxNodeGfx(graphics, 1));
}

TEST_F(TopologyConfiguration, NodeGraphicsReadWhatTheirPlaceAllows) {
    const CTopology& topology = *Read(
        LR"(<topology topologyType="1">
        <topologyFunction id="3"><nodeGfx writeTH="0" thFrmt="[TH]" scale="0.000001"/></topologyFunction>
        <auxNodes><nodeGfx isConnNode="1" scale="large"/></auxNodes></topology>)")[0];
    const CNodeGfx& ofFunction = *topology.GetFunctions().at(0)->GetNodeGfxList().at(0);
    // The auxiliary node has no id in the text and is stored under 0.
    const CNodeGfx& auxiliary = *topology.GetAuxNodeGfxMap().at(0);

    // Equal to a fresh CNodeGfx, so writeTH, thFrmt and a scale of 0.000001 leave no trace in a
    // function's node.
    EXPECT_EQ(ofFunction.ToXml(), CNodeGfx().ToXml());
    EXPECT_EQ(ofFunction.GetBlockFolder(), L"blocks\\");
    EXPECT_EQ(auxiliary.GetWriteTH(), 0);
    // The text says 1, but an auxiliary node does not take isConnNode.
    EXPECT_EQ(auxiliary.IsConnNode(), 0);
    EXPECT_EQ(auxiliary.GetScale(), 1.0);
    EXPECT_EQ(auxiliary.GetBlockFolder(), L"blocks\\");
}

TEST_F(TopologyConfiguration, AScaleThatIsNoDecimalNumberIsOne) {
    const CTopology& topology = *Read(
        LR"(<topology topologyType="1"><auxNodes><nodeGfx id="1" scale="nan"/><nodeGfx id="2" scale="-INF"/>)"
        LR"(<nodeGfx id="3" scale=" 2.5e-1x"/><nodeGfx id="4" scale="1e999"/><nodeGfx id="5" scale="-1e999"/>)"
        LR"(</auxNodes></topology>)")[0];
    const auto& graphics = topology.GetAuxNodeGfxMap();

    // Words for infinity or no number, and values too large for a double such as 1e999, fall back
    // to 1, and the writer must show that 1 as well.
    for (const int id : {1, 2, 4, 5}) {
        EXPECT_EQ(graphics.at(id)->GetScale(), 1.0) << id;
        EXPECT_GT(graphics.at(id)->ToXml().Find(LR"(scale="   1.00000")"), 0) << id;
    }
    // The leading blank is skipped and reading stops at the x: 2.5e-1 is 0.25.
    EXPECT_EQ(graphics.at(3)->GetScale(), 0.25);
}

TEST_F(TopologyConfiguration, EachCopyToGoesOneLevelDeep) {
    m_configuration.ReadXml(kStored);
    const CTopology& topology = *m_configuration.GetTopologies()[0];
    const CTopologyFunction& function = *topology.GetFunctions()[0];
    const CNodeGfx& auxiliary = *topology.GetAuxNodeGfxMap().at(8192);

    CTopologyConfiguration configurationCopy;
    m_configuration.CopyTo(configurationCopy);
    EXPECT_EQ(configurationCopy.ToXml(), kStored);
    EXPECT_NE(configurationCopy.GetTopologies()[0].get(), &topology);
    // The lists hold pointers, so equality means that the copy shares its functions with the
    // source; a change to such a function shows in both.
    EXPECT_EQ(configurationCopy.GetTopologies()[0]->GetFunctions(), topology.GetFunctions());

    CTopology topologyCopy;
    topology.CopyTo(topologyCopy);
    // One level further down the same pattern holds: the functions are new objects, while their
    // node graphics are shared.
    EXPECT_NE(topologyCopy.GetFunctions(), topology.GetFunctions());
    EXPECT_EQ(topologyCopy.GetFunctions()[0]->GetNodeGfxList(), function.GetNodeGfxList());
    // The copied topology's auxiliary node comes without the attribute lists "a:1;a:;" and "b:2;",
    // whereas CopyTo on the node itself, below, keeps them.
    EXPECT_GT(topologyCopy.GetAuxNodeGfxMap().at(8192)->ToXml().Find(LR"(attM="" attP="")"), 0);

    CTopologyFunction functionCopy;
    function.CopyTo(functionCopy);
    EXPECT_EQ(functionCopy.ToXml(), function.ToXml());
    EXPECT_NE(functionCopy.GetNodeGfxList(), function.GetNodeGfxList());

    CNodeGfx graphicsCopy;
    auxiliary.CopyTo(graphicsCopy);
    EXPECT_EQ(graphicsCopy.ToXml(), auxiliary.ToXml());
    // The block folder is not in the XML, so the equal texts above do not show that the copy lacks
    // it.
    EXPECT_EQ(graphicsCopy.GetBlockFolder(), L"");
}

TEST_F(TopologyConfiguration, TheModuleReadsItsFileOnce) {
    WriteTopologies(R"(<topology topologyType="1"><entityType type="1"/></topology>
        <topology topologyType="2"><entityType type="1"/><entityType type="16"/></topology>)");
    CModuleConfiguration& module = *CModuleConfiguration::GetInstance();
    // Type 1 is listed under both topologies; the first in the file answers.
    EXPECT_EQ(module.GetTopologyTypeOfEntityType(1), kLineTopology);

    // Written after the first lookup and so not read: 16 still belongs to the polygon topology of
    // the earlier file.
    WriteTopologies(R"(<topology topologyType="4"/>)");
    EXPECT_TRUE(module.IsEntityTypeOfTopology(16, kPolygonTopology));
    EXPECT_EQ(module.GetTopologyTypeOfEntityType(2), kNoTopology);
    EXPECT_FALSE(module.GetTopology(kPointTopology));
}

TEST_F(TopologyConfiguration, KeepsWhatWasReadWhenTheLayerTemplatesThrow) {
    m_folder.Write("LayersTemplate.xml", "<other/>");
    WriteTopologies(R"(<topology topologyType="1"><topologyFunction id="3"/></topology><topology topologyType="2"/>)");
    CModuleConfiguration& module = *CModuleConfiguration::GetInstance();

    EXPECT_EQ(FailureOf([&] { module.GetTopologyConfiguration(); }),
              L"Configuration file exception: Invalid XML format - LayersTemplate.xml");

    // The exception cuts the reading short. The line topology is kept with its function, the
    // polygon topology behind it is absent, and later lookups answer from this state without
    // throwing again.
    EXPECT_EQ(module.GetTopology(kLineTopology)->GetFunctions().size(), 1u);
    EXPECT_FALSE(module.GetTopology(kPolygonTopology));
}

TEST_F(TopologyConfiguration, EvaluatesTheFilterOfADefinition) {
    WriteTopologies(R"(<topology topologyType="1" nameTag="line"><topologyFunction id="4"/><topologyFunction id="3"/>
        </topology><topology topologyType="2" nameTag="polygon"/>)");
    // A blank filter stands for the configured topologies with their functions in file order, or
    // function 0 where there is none. A given function is taken as it is: line:1 passes although
    // the line topology has 4 and 3. Function -1 stands for all, so polygon:-1 gives {2, 0}, and
    // (line) with (line:-1) gives 4 and 3 once. The point topology is not configured, which ends
    // the reading with result 0 after {1, 3}.
    const struct {
        const wchar_t* filter;
        int result;
        Data::CDataDefinition::Topologies pairs;
    } cases[] = {
        {L" \t", 1, {{1, 4}, {1, 3}, {2, 0}}},
        {L"(line:0), ( LINE : 1 )", 1, {{1, 0}, {1, 1}}},
        {L"(polygon:-1),,(line),(line:-1)", 1, {{2, 0}, {1, 4}, {1, 3}}},
        {L"(line:3),(point:0),(line:4)", 0, {{1, 3}}},
        {L"()", 1, {}},
    };
    Data::CDataDefinition definition;
    for (const auto& [filter, result, pairs] : cases) {
        // One definition serves all cases, so each call must replace the pairs of the call before.
        EXPECT_EQ(definition.SetTopologies(filter), result) << filter;
        EXPECT_EQ(definition.GetTopologies(), pairs) << filter;
    }
}

TEST(TopologyConfigurationTexts, CodesNameTheirMessages) {
    const CTopologyConfiguration configuration;
    // An unknown code must clear the old text. Codes are compared whole: 3 is not taken as 1 and 2
    // together.
    CString text = L"stale";
    for (const auto& [code, message] : {std::pair(1, L"6064"),
                                        {2, L"50151"},
                                        {16, L"5082"},
                                        {32, L"5083"},
                                        {64, L"3645"},
                                        {0, L""},
                                        {4, L""},
                                        {3, L""}}) {
        EXPECT_EQ(configuration.GetCodeText(text, code), message) << code;
    }
}

// The ids of a built-in list, whose every entry holds eight numbers.
std::vector<int> NodeTypeIds(const CString& list) {
    // Entries end in '=', as the axis list below shows, so SplitString must give no empty piece
    // after the last one, or the count of eight would fail.
    std::vector<int> ids;
    for (const CString& entry : SplitString(list, L'=')) {
        const CStringArray numbers = SplitString(entry, L':');
        EXPECT_EQ(numbers.GetSize(), 8) << entry.GetString();
        ids.push_back(_wtoi(numbers[0]));
    }
    return ids;
}

TEST(TopologyConfigurationTexts, DefaultNodeTypesListTheAuxiliaryNodesOrAFunctionsNodes) {
    const CTopologyConfiguration configuration;
    CString list = L"stale";
    const std::vector<int> auxiliary = {8192, 16384, 32768, 524288};
    // A second argument of 1 or -1 selects the auxiliary nodes, and function 7 then makes no
    // difference. With 0 the function picks the list; function 2 has none and must leave the text
    // empty.
    EXPECT_EQ(NodeTypeIds(configuration.GetDefaultNodeTypes(list, 1, 0)), auxiliary);
    EXPECT_EQ(NodeTypeIds(configuration.GetDefaultNodeTypes(list, -1, 7)), auxiliary);
    EXPECT_EQ(NodeTypeIds(configuration.GetDefaultNodeTypes(list, 0, 0)), (std::vector{0, 1, 2, 3, 5, 6, 7, 8}));

    std::vector<int> sewer = {0, 8};
    for (int id = 101; id <= 114; ++id) sewer.push_back(id);
    EXPECT_EQ(NodeTypeIds(configuration.GetDefaultNodeTypes(list, 0, 1)), sewer);
    EXPECT_EQ(configuration.GetDefaultNodeTypes(list, 0, kAxisFunction),
              L"10001:5809:3:5809:3:11125:7:1.00=10002:824:2:824:3:11125:7:0.00=10003:824:2:824:3:11125:7:0.00=");
    EXPECT_EQ(configuration.GetDefaultNodeTypes(list, 0, 2), L"");
}

TEST(EntityType, OnlyThreeTypesAreSpecial) {
    // 12288 is 4096 + 8192 and still not special, so the type is compared as a whole number and
    // not bit by bit.
    CEntityType entityType;
    for (const auto& [type, isSpecial] : {std::pair(4096, true),
                                          {8192, true},
                                          {16384, true},
                                          {0, false},
                                          {2048, false},
                                          {12288, false},
                                          {32768, false}}) {
        entityType.SetType(type);
        EXPECT_EQ(entityType.IsSpecialType(), isSpecial) << type;
    }
}

TEST(NodeGfx, AttributeListsDropPiecesOfMoreThanTwoParts) {
    CNodeGfx::AttributeList list = {{L"old", L"0"}};
    // Piece by piece: a:1 stays, b and d: get an empty value, c:2:3 has three parts and goes, and
    // the empty piece and the lone colon go as well. The old entry is replaced.
    CNodeGfx::ParseAttributeList(list, L"a:1;b;;c:2:3;d:;:");
    EXPECT_EQ(CNodeGfx::FormatAttributeList(list), L"a:1;b:;d:;");
}

TEST(TopologyType, IsNamedWithoutRegardToCase) {
    CString name;
    for (const int type : {kLineTopology, kPolygonTopology, kPointTopology, kNonTopological}) {
        EXPECT_EQ(GetTopologyTypeFromName(GetTopologyTypeName(name, type).MakeUpper()), type);
    }
    EXPECT_EQ(GetTopologyTypeFromName(L"lines"), kNoTopology);
    EXPECT_EQ(GetTopologyTypeFromName(nullptr), kNoTopology);
    // Type 3 has no name, so the text left over from the loop must be cleared.
    EXPECT_EQ(GetTopologyTypeName(name, 3), L"");
}

TEST(TopologyType, HasADisplayNameAndMapsFunctionsOfLinesAndPolygons) {
    const struct {
        int type;
        const wchar_t* displayName;
        int mappedFunction;
    } cases[] = {
        {kLineTopology, L"5228", 7},
        {kPolygonTopology, L"5226", 1000},
        {kPointTopology, L"5227", -1},
        {kNonTopological, L"9302", -1},
        {3, L"", -1},
        {0, L"", -1},
    };
    // Types without a display name must empty the stale text. Function 7 stays 7 for lines and
    // becomes 1000 for polygons; the other types here answer -1.
    CString name = L"stale";
    for (const auto& [type, displayName, mappedFunction] : cases) {
        EXPECT_EQ(GetTopologyTypeDisplayName(name, type), displayName) << type;
        EXPECT_EQ(MapTopologyFunction(type, 7), mappedFunction) << type;
    }
}

}  // namespace
}  // namespace TevGis
