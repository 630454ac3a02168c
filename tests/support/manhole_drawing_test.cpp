/*
 * Builds a small setting in which a manhole can be drawn, and turns the drawn entities into text.
 * The fixture registers a test plug-in for its manhole type; UseManhole then puts an item of that
 * type in the catalog and names it at the node, and AddOutflow and AddInflow hang pipes on that
 * same node. Drawn reads entity ids back as one line each, so a test can compare a drawing with a
 * list of strings.
 */
#include "tests/support/manhole_drawing_test.h"

#include <cmath>

#include "foundation/cad/entity_ptr.h"
#include "host/database/entities/circle.h"
#include "host/database/entities/dimension.h"
#include "host/database/entities/line.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/text.h"
#include "host/geometry/angle.h"
#include "host/os/format.h"
#include "host/os/unicode.h"
#include "tests/modules/test_manhole_plugin.h"

using namespace TevGis::Data;

namespace {

constexpr wchar_t kTestType[] = L"TEST";

// To a thousandth, and never a negative zero.
double Rounded(double value) {
    // Adding 0.0 turns a negative zero into a positive one: -0.0004 becomes -0.4, rounds to -0.0
    // and would otherwise print as -0.
    return std::round(value * 1000.0) / 1000.0 + 0.0;
}

CString PointText(const AcGePoint3d& point) {
    // Ten significant digits keep the millimetres of survey coordinates: 5000000.123 has seven
    // digits before the point and three after.
    return FormatText(L"%.10g,%.10g", Rounded(point.x), Rounded(point.y));
}

CString Describe(const AcDbEntity& entity) {
    if (const auto* line = AcDbLine::cast(&entity)) {
        return FormatText(L"line %s %s", PointText(line->startPoint()), PointText(line->endPoint()));
    }
    if (const auto* circle = AcDbCircle::cast(&entity)) {
        return FormatText(L"circle %s radius %g", PointText(circle->center()), circle->radius());
    }
    if (const auto* text = AcDbText::cast(&entity)) {
        return FormatText(L"text %s at %s turned %g", text->textString(), PointText(text->position()),
                          Rounded(DegreesOf(text->rotation())));
    }
    if (const auto* dimension = AcDbRotatedDimension::cast(&entity)) {
        return FormatText(L"dimension %s from %s to %s through %s turned %g", dimension->dimensionText(),
                          PointText(dimension->xLine1Point()), PointText(dimension->xLine2Point()),
                          PointText(dimension->dimLinePoint()), Rounded(DegreesOf(dimension->rotation())));
    }
    const auto* polyline = AcDbPolyline::cast(&entity);
    if (!polyline) return L"other";
    CString text = L"polyline";
    AcGePoint3d point;
    // The vertices end at the first index that getPointAt refuses. Only positions are listed, so
    // an arc between two vertices reads like a straight piece.
    for (unsigned i = 0; polyline->getPointAt(i, point) == Acad::eOk; ++i) text += L" " + PointText(point);
    return text;
}

}  // namespace

std::vector<std::string> Drawn(const AcDbObjectIdArray& ids) {
    std::vector<std::string> lines;
    for (const AcDbObjectId id : ids) {
        const CEntityPtr<AcDbEntity> entity(id, AcDb::kForRead);
        // An id that does not open still yields a line, so the lines match the ids in number and
        // order.
        lines.push_back(entity ? ToUtf8(Describe(*entity)) : "missing");
    }
    return lines;
}

boost::shared_ptr<CPropertiesEx> MakeSettings(ItemValues values) {
    boost::shared_ptr<CPropertiesEx> settings;
    MakeItem(L"settings", values)->GetProperties(settings);
    // Only the hidden values count.
    for (const auto& [key, property] : settings->GetPropertyMap()) property->SetValue({});
    return settings;
}

ManholeDrawingTest::ManholeDrawingTest() {
    Registry().AddTypePlugin(kTestType, boost::make_shared<TestManholePlugin<IManholeTypePlugin>>(kTestType));
}

CManholePluginRegistry& ManholeDrawingTest::Registry() {
    return *CManholePluginRegistry::GetInstance();
}

IManholeTypePlugin& ManholeDrawingTest::Plugin() {
    return *Registry().FindTypePlugin(std::wstring_view(kTestType));
}

CatalogItemPtr ManholeDrawingTest::UseManhole(ItemValues values) const {
    const CatalogItemPtr item = MakeItem(L"manhole", values);
    const auto type = boost::make_shared<CPropertyEx>();
    type->SetName(CString(ItemKey::kManholeType));
    type->SetValue(CDataBox(kTestType));
    item->GetProperties()->GetCategories().front()->AddProperty(type);

    Catalog(kManholeCatalog)->RemoveItem(item);
    Catalog(kManholeCatalog)->AddItem(item);
    SetValue(*node, L"MANHOLE_ID", item->GetGuid());
    return item;
}

// The section starts at the node, so LEVEL_LINE_0 is the level there: 100 gives 100 at the node
// and 99 at the new end.
NetworkTest::SectionPtr ManholeDrawingTest::AddOutflow(const CString& guid, const AcGePoint3d& to, double level) const {
    const SectionPtr section = AddSection(guid, node, AddNode(guid + L" end", to));
    SetValue(*section, L"LEVEL_LINE_0", level);
    SetValue(*section, L"LEVEL_LINE_1", level - 1.0);
    return section;
}

// Here the new node is the start, so the given level belongs to LEVEL_LINE_1: 100 gives 101 at the
// new start and 100 at the node.
NetworkTest::SectionPtr ManholeDrawingTest::AddInflow(const CString& guid, const AcGePoint3d& from,
                                                      double level) const {
    const SectionPtr section = AddSection(guid, AddNode(guid + L" start", from), node);
    SetValue(*section, L"LEVEL_LINE_0", level + 1.0);
    SetValue(*section, L"LEVEL_LINE_1", level);
    return section;
}
