// Where questions about pipes are asked: the handlers of the pipe types, and the lookups in the pipe catalog.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "catalog/model/catalog.h"
#include "catalog/pipes/pipe_type_handler.h"
#include "host/database/object_id.h"
#include "host/os/types.h"

namespace TevGis::Topology {
class CSection;
}

namespace TevGis::Data {

class KESTIL_API CPipeManager final {
public:
    // The modes of the searches by value. Any other number is kNextLarger.
    static constexpr int kExact = 0;
    static constexpr int kNextLargerInLibrary = 1;
    static constexpr int kNextLarger = 2;

    // The depth at a distance where the terrain is not known.
    static constexpr double kNoDepth = -1000.0;

    static CPipeManager* GetInstance();

    // A name that is taken keeps its handler.
    void RegisterHandler(const CString& pipeType, boost::shared_ptr<IPipeTypeHandler> handler);
    IPipeTypeHandler* FindHandler(std::wstring_view pipeType) const;
    IPipeTypeHandler* FindHandler(const CatalogItemPtr& item) const { return FindHandler(item.get()); }
    IPipeTypeHandler* FindHandler(const CCatalogItem* item) const;
    IPipeTypeHandler* FindHandler(const CPropertiesEx* properties) const;

    // Empty without the type property; a null one raises DataException.
    static CString& GetPipeTypeName(CString& out, const CatalogItemPtr& item);
    static CString& GetPipeTypeName(CString& out, const CCatalogItem* item);
    static CString& GetPipeTypeName(CString& out, const CPropertiesEx* properties);

    // The handler's answers; 0 without a handler.
    int GetPipeKind(const CatalogItemPtr& item) const;
    double GetItemValue5(const CatalogItemPtr& item) const;
    double GetItemValue6(const CatalogItemPtr& item) const;
    double GetNominalSize(const CatalogItemPtr& item) const;
    double GetItemValue8(const CatalogItemPtr& item) const;
    double GetItemValue9(const CatalogItemPtr& item) const;
    virtual double GetItemValue10(const CatalogItemPtr& item) const;
    double ComputeValue11(const CatalogItemPtr& item, double value) const;
    double ComputeValue12(const CatalogItemPtr& item, double value) const;
    double ComputeValue13(const CatalogItemPtr& item, double value) const;
    double GetItemValue14(const CatalogItemPtr& item) const;
    // Either output may be null.
    double GetDimension(const CatalogItemPtr& item, int code, double* above, double* below) const;
    double GetDimensionOfCode1(const CatalogItemPtr& item) const;
    double GetItemValue16(const CatalogItemPtr& item, void* context) const;
    double GetItemValue17(const CatalogItemPtr& item) const;
    double ComputeValue18(std::wstring_view pipeType, double value) const;
    double GetInnerDiameter(const CatalogItemPtr& item) const;
    double ComputeValue20(const CatalogItemPtr& item, double value) const;
    double ComputeValue21(const CatalogItemPtr& item, double value, void* context) const;
    static int AnswerZero(boost::shared_ptr<void> /*first*/, boost::shared_ptr<void> /*second*/) { return 0; }

    CString& GetPipeKindText(CString& out, const CatalogItemPtr& item) const;
    CString& GetPipeLabel(CString& out, const CatalogItemPtr& item) const;

    // The pipe catalog. Lists are appended to.
    static CatalogPtr& GetPipeCatalog(CatalogPtr& out);
    static CatalogPtr& GetLibraryPipeCatalog(CatalogPtr& out);
    static CatalogItemPtr& FindPipeCatalogItem(CatalogItemPtr& out, std::wstring_view key);
    static void GetPipeGroups(CatalogItemList& out, int fromLibrary);
    // The group's children that have a handler, by nominal size.
    void GetSortedGroupItems(std::wstring_view groupGuid, CatalogItemList& out, int fromLibrary) const;
    void GetSortedGroupItemsByName(std::wstring_view groupName, CatalogItemList& out, int fromLibrary) const;

    // The group's child with that value or, where the mode allows, the next larger one. The document catalog is
    // searched before the library, and a child found in the library is brought into the drawing.
    CatalogItemPtr& FindPipeByValue5(CatalogItemPtr& out, std::wstring_view groupName, double value, int mode) const;
    CatalogItemPtr& FindPipeByValue6(CatalogItemPtr& out, std::wstring_view groupName, double value, int mode) const;
    CatalogItemPtr& FindPipeByNominalSize(CatalogItemPtr& out, std::wstring_view groupName, double value,
                                          int mode) const;

    // The level of the pipe's bottom at a distance in plan. 0 without a pipe or a level line, and for a distance
    // outside a section that is not virtual.
    int GetPipeBottomAt(Topology::CSection* section, double distance, double& level) const;
    int GetPipeBottomAt(const boost::shared_ptr<Topology::CSection>& section, double distance, double& level) const;

    // Appends for each distance how deep the pipe's bottom and top lie below the terrain; 1 when any is known.
    // Either list may be null.
    int GetPipeDepths(const boost::shared_ptr<Topology::CSection>& section, std::vector<double> distances,
                      int elevationIndex, std::vector<double>* lower, std::vector<double>* upper) const;

    // Sweeps each loop of the curves along the path and answers the largest solid, with the second largest cut out of
    // it; with fewer than two solids, the path. The curves must stand across the path, as the pipe's cross-section
    // does.
    static AcDbObjectId CreatePipeSolid(const AcDbObjectIdArray& curves, AcDbObjectId path);

    // The caller deletes the handle; null when there is no sketch of that name.
    static HBITMAP LoadCatalogSketch(std::wstring_view sketchName, int unused);

private:
    std::map<CString, boost::shared_ptr<IPipeTypeHandler>, std::less<>> m_handlers;
};

}  // namespace TevGis::Data
