// A handler of round pipes, whose outer diameter is PIPE_DU and whose wall is PIPE_T.
#pragma once

#include "catalog/pipes/pipe_type_handler.h"
#include "data/properties/properties_ex.h"

namespace TevGis::Data {

// Its level line is taken to run along the inner bottom. A numbered question is answered with its number plus the
// number that came with it.
class RoundPipeHandler : public IPipeTypeHandler {
public:
    // The kind is handed back unchanged by GetPipeKind, so handlers with different kinds can be
    // told apart.
    explicit RoundPipeHandler(int kind = 1) : m_kind(kind) {}

    int GetPipeKind() override { return m_kind; }
    double GetItemValue5(const CatalogItemPtr& item) override { return Wall(item); }
    double GetItemValue6(const CatalogItemPtr& item) override { return GetInnerDiameter(item); }
    double GetNominalSize(const CatalogItemPtr& item) override { return Diameter(item); }
    double GetItemValue8(const CatalogItemPtr&) override { return 8; }
    double GetItemValue9(const CatalogItemPtr&) override { return 9; }
    double GetItemValue10(const CatalogItemPtr&) override { return 10; }
    // The added value shows that the argument arrived: 2.5 gives 13.5 here and 14.5 from
    // ComputeValue12.
    double ComputeValue11(const CatalogItemPtr&, double value) override { return 11 + value; }
    double ComputeValue12(const CatalogItemPtr&, double value) override { return 12 + value; }
    double ComputeValue13(const CatalogItemPtr&, double value) override { return 13 + value; }
    double GetItemValue14(const CatalogItemPtr&) override { return 14; }
    // The level line lies one wall above the pipe's outer bottom, so above and below add up to the
    // outer diameter. With a diameter of 250 and a wall of 10, below is 10 and above is 240. Both
    // are set whatever the code is.
    double GetDimension(const CatalogItemPtr& item, int code, double& above, double& below) override {
        below = Wall(item);
        above = Diameter(item) - below;
        // Code 16 asks for the outer diameter, 250 in that example; another code comes back as the
        // answer itself, so 5 gives 5.
        return code == 16 ? Diameter(item) : code;
    }
    double GetItemValue16(const CatalogItemPtr&, void*) override { return 16; }
    double GetItemValue17(const CatalogItemPtr&) override { return 17; }
    double ComputeValue18(double value) override { return 18 + value; }
    // The wall counts on both sides: 250 with a wall of 10 leaves 230. GetItemValue6 gives the
    // same number.
    double GetInnerDiameter(const CatalogItemPtr& item) override { return Diameter(item) - 2 * Wall(item); }
    double ComputeValue20(const CatalogItemPtr&, double value) override { return 20 + value; }
    double ComputeValue21(const CatalogItemPtr&, double value, void*) override { return 21 + value; }

private:
    static double Diameter(const CatalogItemPtr& item) { return item->GetProperties()->GetDouble(L"PIPE_DU", 0.0, 1); }
    // Reads the hidden value, not the displayed one. An item without PIPE_T counts as having no
    // wall, which makes its inner diameter equal to the outer one.
    static double Wall(const CatalogItemPtr& item) {
        const CPropertyEx* wall = item->FindProperty(L"PIPE_T");
        return wall ? wall->GetHiddenValue().GetDouble() : 0.0;
    }

    int m_kind;
};

}  // namespace TevGis::Data
