// The answers that depend on a pipe's type, given by an object that another module registers.
#pragma once

#include "catalog/model/catalog_item.h"

namespace TevGis::Data {

// Handlers rely on the order of the operations. Dimensions are in millimetres; the numbered values mean something
// only to a handler and its callers.
class KESTIL_API IPipeTypeHandler {
public:
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    // From 1 to 7.
    virtual int GetPipeKind() = 0;
    virtual double GetItemValue5(const CatalogItemPtr& item) = 0;
    virtual double GetItemValue6(const CatalogItemPtr& item) = 0;
    virtual double GetNominalSize(const CatalogItemPtr& item) = 0;
    virtual double GetItemValue8(const CatalogItemPtr& item) = 0;
    virtual double GetItemValue9(const CatalogItemPtr& item) = 0;
    virtual double GetItemValue10(const CatalogItemPtr& item) = 0;
    virtual double ComputeValue11(const CatalogItemPtr& item, double value) = 0;
    virtual double ComputeValue12(const CatalogItemPtr& item, double value) = 0;
    virtual double ComputeValue13(const CatalogItemPtr& item, double value) = 0;
    virtual double GetItemValue14(const CatalogItemPtr& item) = 0;
    // The dimension for a LevelLinePosition, which for kOuterBottom is the outer diameter, and how far the pipe's
    // top lies above and its bottom below a level line at that position.
    virtual double GetDimension(const CatalogItemPtr& item, int code, double& above, double& below) = 0;
    virtual double GetItemValue16(const CatalogItemPtr& item, void* context) = 0;
    virtual double GetItemValue17(const CatalogItemPtr& item) = 0;
    virtual double ComputeValue18(double value) = 0;
    virtual double GetInnerDiameter(const CatalogItemPtr& item) = 0;
    virtual double ComputeValue20(const CatalogItemPtr& item, double value) = 0;
    virtual double ComputeValue21(const CatalogItemPtr& item, double value, void* context) = 0;

    virtual ~IPipeTypeHandler() = default;
};

inline constexpr double kMillimetresPerMetre = 1000.0;

}  // namespace TevGis::Data
