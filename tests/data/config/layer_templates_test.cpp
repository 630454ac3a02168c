/*
 * Writes small LayersTemplate.xml files and checks which layer set a lookup finds, how a layer's
 * settings are resolved and what a refused file leaves behind. Some tests load a
 * CLayersetTemplates directly; others go through CLayerConfiguration, which loads on the first
 * request and keeps the outcome. The file must therefore be written before that request.
 */
#include "data/config/layer_templates.h"

#include "host/os/format.h"
#include "tests/data/config/support_folder_test.h"

namespace TevGis::Internal {
namespace {

using LayerTemplates = SupportFolderTest;

TEST_F(LayerTemplates, FindsTheFirstSetOfATypeAndFunction) {
    // Type names match without regard to case, so the first two sets share a key and the earlier
    // one wins. A set without systemFunction counts as function 0, and the type "2", a number and
    // not a name, ends up under kNoTopology.
    WriteLayerSets(R"(<layerSet topologyType="Line" systemFunction="3"><layer reference="first"/></layerSet>
        <layerSet topologyType="line" systemFunction="3"><layer reference="second"/></layerSet>
        <layerSet topologyType="line"/><layerSet topologyType="2" systemFunction="7"/>)");
    const CLayersetTemplates& templates = *CLayerConfiguration::GetInstance()->GetLayersetTemplates();

    EXPECT_EQ(templates.FindTemplate(kLineTopology, 3)->layers.at(0).reference, L"first");
    EXPECT_EQ(templates.FindTemplateByTopologyType(kLineTopology), templates.FindTemplate(kLineTopology, 3));
    EXPECT_TRUE(templates.FindTemplate(kLineTopology, 0));
    EXPECT_TRUE(templates.FindTemplate(kNoTopology, 7));
    EXPECT_FALSE(templates.FindTemplateByTopologyType(kPolygonTopology));
}

TEST_F(LayerTemplates, ResolvesSettingsAndMessages) {
    // The leading $ or # is taken off: "$KEY" gives the base name KEY, and "#012x" is read as the
    // number 12. A line type keeps the rest as it stands, so "#-01" gives -01. The colour red,
    // which is no number, gives 0.
    WriteLayerSets(R"(<layerSet topologyType="point">
        <layer reference="a=3D" baseName="PIPES" color="7" lineType="DOT" msgUI="4" plottable="2" hidden="3"/>
        <layer baseName="$KEY" color="$KEY" lineType="$DASH"/>
        <layer baseName="#012x" color="#5" lineType="#-01"/>
        <layer color="red"/></layerSet>)");
    CLayersetTemplates templates;
    ASSERT_EQ(templates.LoadFromFile(), 1);

    std::vector<CString> layers;
    for (const CLayerTemplate& layer : templates.FindTemplate(kPointTopology, 0)->layers) {
        layers.push_back(FormatText(L"%s|%s|%d|%s|%d|%d|%d", layer.reference, layer.baseName, layer.color,
                                    layer.lineType, layer.msgUI, layer.plottable, layer.hidden));
    }
    EXPECT_EQ(layers,
              (std::vector<CString>{L"a=|PIPES|7|DOT|4|2|3", L"|KEY|1|DASH|0|0|0", L"|12|5|-01|0|0|0", L"||0||0|0|0"}));
}

TEST_F(LayerTemplates, RefusesABadFileAndKeepsItsSetsOnlyWhenNothingWasRead) {
    const struct {
        const char* file;
        const wchar_t* message;
        bool keepsSets;
    } cases[] = {
        {"<layerTemplates>", L"Error while reading LayersTemplate.xml", true},
        {"<other/>", L"Invalid XML format - LayersTemplate.xml", false},
        {"<layerTemplates/>", L"Invalid XML version - LayersTemplate.xml", false},
        {R"(<layerTemplates version="2"/>)", L"Invalid XML version - LayersTemplate.xml", false},
    };
    for (const auto& [file, message, keepsSets] : cases) {
        CLayersetTemplates templates;
        WriteLayerSets(R"(<layerSet topologyType="line"/>)");
        // This load succeeds, so that there is a set to lose when the next file is refused. Text
        // that cannot be parsed leaves it in place; a wrong root or version clears it.
        templates.LoadFromFile();
        m_folder.Write("LayersTemplate.xml", file);

        EXPECT_EQ(FailureOf([&] { templates.LoadFromFile(); }), CString(L"Configuration file exception: ") + message);
        EXPECT_EQ(templates.FindTemplate(kLineTopology, 0) != nullptr, keepsSets) << file;
    }
}

TEST_F(LayerTemplates, AFailedLoadIsReportedOnceAndNotRepeated) {
    CLayerConfiguration& configuration = *CLayerConfiguration::GetInstance();
    EXPECT_EQ(FailureOf([&] { configuration.GetLayersetTemplates(); }),
              L"Configuration file exception: Error while reading LayersTemplate.xml");

    // The file is good now, but the failed attempt counts as the load, so the second request
    // answers empty templates without throwing.
    WriteLayerSets(R"(<layerSet topologyType="line"/>)");
    EXPECT_FALSE(configuration.GetLayersetTemplates()->FindTemplate(kLineTopology, 0));
}

}  // namespace
}  // namespace TevGis::Internal
