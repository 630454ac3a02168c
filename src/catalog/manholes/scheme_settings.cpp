#include "catalog/manholes/scheme_settings.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "catalog/manholes/scheme_geometry.h"
#include "data/properties/properties_ex.h"
#include "foundation/cad/symbol_table_ptr.h"
#include "host/database/color.h"

namespace TevGis::Data {
namespace {

template <class TablePtr>
AcDbObjectId FindStyle(std::wstring_view name) {
    AcDbObjectId id;
    return TablePtr().GetAt(name, id) == Acad::eOk ? id : AcDbObjectId::kNull;
}

// The three keys of a text's look share their ending.
SchemeTextLook ReadTextLook(const DrawingSettings& settings, const CString& ending, double defaultHeight) {
    return {.height = settings.Real(L"TEXTHEIGHT_" + ending, defaultHeight),
            .color = settings.Int(L"TEXTCOLOR_" + ending, AcCmColor::kByLayer),
            .style = FindStyle<CTextStyleTablePtr>(settings.Text(L"TEXTSTYLE_" + ending, kStandardStyleName))};
}

SchemeLevelLook ReadLevelLook(const DrawingSettings& settings) {
    const auto flagIf = [&](std::wstring_view key, int flag) { return settings.Int(key, 0) ? flag : 0; };
    return {.flags = flagIf(L"MSMS_DIM_LL_ABS", LevelFlag::kMark) |
                     flagIf(L"MSMS_DIM_LL_VISINA_OD_DNA_OKNA", LevelFlag::kAboveFloor) |
                     flagIf(L"MSMS_DIM_LL_DUBINA_ISPOD_TERENA", LevelFlag::kBelowTerrain) |
                     flagIf(L"MSMS_DIM_LL_DUBINA_ISPOD_VRHA", LevelFlag::kBelowTop),
            .dimensionStyle = FindStyle<CDimStyleTablePtr>(settings.Text(L"MSMS_DIMSTYLE", L"ISO-25")),
            .distance = settings.Real(L"MSMS_DIMDISTANCE", 1.0),
            .mark = ReadTextLook(settings, L"ABS_DIM", 0.5)};
}

CPropertyEx& AddRequiredProperty(CCategory& category, const CString& key, const CDataBox& value, int editorType) {
    const auto property = boost::make_shared<CPropertyEx>();
    property->SetName(key);
    property->SetOrder(category.GetMaxPropertyOrder() + 1);
    property->SetValue(value);
    property->SetHiddenValue(value);
    property->SetEditorType(editorType);
    property->SetRequired(1);
    category.AddProperty(property);
    return *property;
}

boost::shared_ptr<CPropertiesEx> ReadCrossPipe(const DrawingSettings& settings) {
    constexpr int kYellow = 2;
    constexpr int kColorEditor = 6;
    constexpr int kLinetypeEditor = 10;
    constexpr int kLinetypeMessage = 6835;

    const auto crossPipe = boost::make_shared<CPropertiesEx>();
    const auto category = boost::make_shared<CCategory>();
    category->SetOrder(0);
    crossPipe->AddCategory(category);
    AddRequiredProperty(*category, L"CROSSPIPE_LINECOLOR", CDataBox(settings.Int(L"MSMS_PIPE_OUT_LC", kYellow)),
                        kColorEditor);
    CPropertyEx& linetype = AddRequiredProperty(*category, L"CROSSPIPE_LINETYPE",
                                                CDataBox(settings.Linetype(L"MSMS_PIPE_OUT_LT")), kLinetypeEditor);
    linetype.SetNameMessageId(kLinetypeMessage);
    linetype.SetDescriptionMessageId(kLinetypeMessage);
    return crossPipe;
}

SchemePipeLook ReadPipeLook(const DrawingSettings& settings) {
    const bool showsData = settings.Int(L"MSMS_PIPE_DATA", 1) != 0;
    return {.crossPipe = ReadCrossPipe(settings),
            .arrowSize = std::trunc(settings.Units().FromMetres(settings.Real(L"ARROW_SIZE", 1.0))),
            .data = showsData ? ParseSchemePipeData(settings.Text(L"MS_DATA", L"")) : SchemePipeData(),
            .text = ReadTextLook(settings, L"H", 1.0),
            .textOffsetX = settings.Real(L"PIPE_TEXTOFFSET_X", 0.0),
            .textOffsetY = settings.Real(L"PIPE_TEXTOFFSET_Y", 0.0)};
}

}  // namespace

SchemeSettings ReadSchemeSettings(const DrawingSettings& settings) {
    SchemePipeLook pipes = ReadPipeLook(settings);
    return {.units = settings.Units(),
            .outflowWall = settings.Int(L"MSMS_OUT_POS", SchemeWall::kRight),
            .levels = ReadLevelLook(settings),
            .pipes = std::move(pipes)};
}

}  // namespace TevGis::Data
