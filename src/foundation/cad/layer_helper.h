// Listing, creating and deleting the layers of the working database, and choosing the current one.
#pragma once

#include <string_view>

#include "foundation/cad/layer_record_ptr.h"
#include "host/os/string_array.h"

class CLayerHelper {
public:
    // Both answer the count.
    int GetLayerNames(CStringArray& names);
    int GetLayerIds(AcDbObjectIdArray& ids);

    bool GetLayerId(std::wstring_view name, AcDbObjectId& id);
    bool GetLayerNameById(AcDbObjectId id, CString& name);

    // Opens the layer for read.
    bool OpenLayer(std::wstring_view name, CLayerRecordPtr& layer);

    // Opens the layer for write, creating it when it is missing.
    bool EnsureLayerRecord(std::wstring_view name, CLayerRecordPtr& layer, bool makeCurrent);

    // Creates or changes the layer. A colour index outside 1 to 255 and the linetype "Continuous" change nothing; a
    // linetype that the drawing lacks gives a continuous line.
    bool AddLayer(std::wstring_view name, int colorIndex, bool makeCurrent, std::wstring_view linetype, bool isOff,
                  bool isFrozen, bool isLocked);

    // Erases the entities on the layer, then the layer. A name that is no layer counts as deleted.
    bool DeleteLayer(std::wstring_view name);
    bool DeleteLayer(AcDbObjectId id);

    AcDbObjectId& GetCurrentLayerId(AcDbObjectId& id);
    bool GetCurrentLayerName(CString& name);

    // Both answer whether the layer exists.
    bool SetCurrentLayer(std::wstring_view name);
    bool SetCurrentLayerById(AcDbObjectId id);

    // Of the last call to the host.
    Acad::ErrorStatus GetStatus() const { return m_status; }

private:
    bool Succeeded(Acad::ErrorStatus status) { return (m_status = status) == Acad::eOk; }
    bool CreateLayer(AcDbLayerTable& layers, std::wstring_view name, CLayerRecordPtr& layer);

    Acad::ErrorStatus m_status = Acad::eOk;
};
