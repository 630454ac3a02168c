// A manhole plug-in whose answers show which question reached it, and with what.
#pragma once

#include <boost/make_shared.hpp>

#include "catalog/manholes/manhole_registry.h"
#include "data/properties/properties_ex.h"

namespace TevGis::Data {

// A numbered question is answered with its number plus the numbers that came with it. The dimensions are the item's
// MANHOLE_D1, MANHOLE_s1 and HEIGHT, and its components are its children.
template <class Interface>
class TestManholePlugin : public Interface {
public:
    using Node = IManholeTypePlugin::Node;
    using Settings = IManholeTypePlugin::Settings;

    // The name ends up both in the template and in its item's MANHOLE_TYPE property, so a template
    // shows which plug-in built it.
    explicit TestManholePlugin(const CString& typeName) : m_typeName(typeName) {}

    // Does nothing by default; a plug-in that wants to be found in the registry overrides it and
    // registers itself there.
    void Initialize() override {}
    // Builds a new item and a new template on each call, so a change to one result does not reach
    // the next. The caller's pointer is replaced and also returned by reference.
    ItemTemplatePtr& GetItemTemplate(ItemTemplatePtr& out) override {
        const auto item = boost::make_shared<CCatalogItem>();
        // Has to come before the property is added: front() below needs a category to exist.
        item->EnsureFirstCategory();
        const auto type = boost::make_shared<CPropertyEx>();
        type->SetName(L"MANHOLE_TYPE");
        type->SetNameMessageId(1);
        type->SetValue(CDataBox(m_typeName));
        item->GetProperties()->GetCategories().front()->AddProperty(type);

        out = boost::make_shared<CCatalogItemTemplate>(m_typeName);
        out->SetItem(item);
        return out;
    }
    int BuildOutlines(CCatalogItem*, void*, void*, std::vector<AcGePoint3dArray>&, void*, int option1,
                      int option2) override {
        // One option is added and the other subtracted, so swapped arguments show: 3 and 1 give 6,
        // while 1 and 3 give 2.
        return 4 + option1 - option2;
    }
    int DrawNode5(Settings, Node, CatalogItemPtr, AcGePoint3d, double first, double, double, double, double last, void*,
                  void*, void*, int option, void*) override {
        // The difference is cut towards zero before the option is added: first 3.7, last 1.2 and
        // option 1 give 5 + 2 + 1 = 8. The three numbers between first and last have no influence.
        return 5 + static_cast<int>(first - last) + option;
    }
    int DrawNode7(Settings, Topology::CNode*, CatalogItemPtr, AcGePoint3d, void*, int option) override {
        return 7 + option;
    }
    // Only x enters the answer, without its fraction: a point at x = 2.9 gives 10.
    int DrawNode8(Settings, Node, CatalogItemPtr, AcGePoint3d at, void*) override { return 8 + static_cast<int>(at.x); }
    // Appends to the list without clearing it, so entries the caller already had stay in front.
    // Only direct children are added, in the order in which the item keeps them, and the number
    // passed along does not filter them.
    void GetComponents(CCatalogItem* item, CatalogItemList& components, unsigned) override {
        for (const auto& [guid, child] : item->GetChildren()) components.push_back(child);
    }
    int DrawNode10(Settings, Node, CatalogItemPtr, AcGePoint3d, void*) override { return 10; }
    double GetElementValue(Topology::CEntity*, CatalogItemPtr, void*) override { return 11; }
    int DrawNode12(Settings, Node, CatalogItemPtr, AcGePoint3d, void*) override { return 12; }
    int GetShapeKind(CatalogItemPtr item) override { return item->GetProperties()->GetInt(L"SHAPE", 1, 0); }
    double GetDiameter(CatalogItemPtr item) override { return ValueOf(item, L"MANHOLE_D1"); }
    double GetItemValue15(CatalogItemPtr) override { return 15; }
    double GetItemValue16(CatalogItemPtr) override { return 16; }
    double GetItemValue17(CatalogItemPtr) override { return 17; }
    // A null node gives -1, which cannot be confused with a height of 0, so the result shows
    // whether the node was passed on.
    double GetHeight(Node node, CatalogItemPtr item) override { return node ? ValueOf(item, L"HEIGHT") : -1.0; }
    double GetItemValue19(CatalogItemPtr) override { return 19; }
    double GetWallThickness(CatalogItemPtr item) override { return ValueOf(item, L"MANHOLE_s1"); }
    double GetItemValue21(CatalogItemPtr) override { return 21; }
    double GetItemValue22(CatalogItemPtr) override { return 22; }

private:
    // The dimension methods above all read through here and so differ only in the key.
    static double ValueOf(const CatalogItemPtr& item, std::wstring_view key) {
        return item->GetProperties()->GetDouble(key, 0.0, 0);
    }

    CString m_typeName;
};

}  // namespace TevGis::Data
