#include "foundation/cad/layer_helper.h"

#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/symbol_table_ptr.h"
#include "host/editor/system_variables.h"

namespace {

constexpr std::wstring_view kCurrentLayerVariable = L"CLAYER";

AcDbObjectId LinetypeOrContinuous(std::wstring_view name) {
    CLinetypeTablePtr linetypes;
    AcDbObjectId id;
    if (linetypes.GetAt(name, id) != Acad::eOk) linetypes.GetAt(kContinuousLinetypeName, id);
    return id;
}

}  // namespace

int CLayerHelper::GetLayerNames(CStringArray& names) {
    CLayerTablePtr layers;
    const int count = layers.GetNames(names);
    m_status = layers.GetStatus();
    return count;
}

int CLayerHelper::GetLayerIds(AcDbObjectIdArray& ids) {
    CLayerTablePtr layers;
    const int count = layers.GetIds(ids);
    m_status = layers.GetStatus();
    return count;
}

bool CLayerHelper::GetLayerId(std::wstring_view name, AcDbObjectId& id) {
    CLayerTablePtr layers;
    return Succeeded(layers.GetStatus()) && layers->has(name) && Succeeded(layers.GetAt(name, id));
}

bool CLayerHelper::GetLayerNameById(AcDbObjectId id, CString& name) {
    return Succeeded(ReadSymbolName(id, name));
}

bool CLayerHelper::OpenLayer(std::wstring_view name, CLayerRecordPtr& layer) {
    AcDbObjectId id;
    if (!GetLayerId(name, id)) return false;
    layer.Open(id, AcDb::kForRead);
    return Succeeded(layer.GetStatus());
}

bool CLayerHelper::EnsureLayerRecord(std::wstring_view name, CLayerRecordPtr& layer, bool makeCurrent) {
    if (name.empty()) return false;
    CLayerTablePtr layers(AcDb::kForWrite);
    if (!Succeeded(layers.GetStatus())) return false;

    if (layers->has(name)) {
        layer.Open(layers->idAt(name), AcDb::kForWrite);
        if (!Succeeded(layer.GetStatus())) return false;
    } else if (!CreateLayer(*layers, name, layer)) {
        return false;
    }
    layers.Close();
    return !makeCurrent || SetCurrentLayer(name);
}

bool CLayerHelper::AddLayer(std::wstring_view name, int colorIndex, bool makeCurrent, std::wstring_view linetype,
                            bool isOff, bool isFrozen, bool isLocked) {
    CLayerRecordPtr layer;
    if (!EnsureLayerRecord(name, layer, makeCurrent)) return false;

    if (colorIndex > AcCmColor::kByBlock && colorIndex < AcCmColor::kByLayer) {
        AcCmColor color;
        color.setColorIndex(colorIndex);
        layer->setColor(color);
    }
    layer->setIsOff(isOff);
    layer->setIsFrozen(isFrozen);
    layer->setIsLocked(isLocked);
    if (!EqualNoCase(linetype, kContinuousLinetypeName)) layer->setLinetypeObjectId(LinetypeOrContinuous(linetype));
    return true;
}

bool CLayerHelper::DeleteLayer(std::wstring_view name) {
    AcDbObjectId id;
    return GetLayerId(name, id) ? DeleteLayer(id) : m_status == Acad::eOk;
}

bool CLayerHelper::DeleteLayer(AcDbObjectId id) {
    CLayerRecordPtr layer(id, AcDb::kForWrite);
    if (!Succeeded(layer.GetStatus())) return false;

    AcDbObjectIdArray entityIds;
    layer.GetEntitiesOnLayer(entityIds);
    for (const AcDbObjectId entityId : entityIds) {
        if (const CEntityPtr<AcDbEntity> entity{entityId, AcDb::kForWrite}) entity->erase();
    }
    return Succeeded(layer->erase());
}

AcDbObjectId& CLayerHelper::GetCurrentLayerId(AcDbObjectId& id) {
    id.setNull();
    CString name;
    if (acedGetVar(kCurrentLayerVariable, name) == RTNORM) GetLayerId(name, id);
    return id;
}

bool CLayerHelper::GetCurrentLayerName(CString& name) {
    AcDbObjectId id;
    return GetLayerNameById(GetCurrentLayerId(id), name);
}

bool CLayerHelper::SetCurrentLayer(std::wstring_view name) {
    AcDbObjectId id;
    if (!GetLayerId(name, id)) return false;
    acedSetVar(kCurrentLayerVariable, name);
    return true;
}

bool CLayerHelper::SetCurrentLayerById(AcDbObjectId id) {
    CString name;
    return GetLayerNameById(id, name) && SetCurrentLayer(name);
}

bool CLayerHelper::CreateLayer(AcDbLayerTable& layers, std::wstring_view name, CLayerRecordPtr& layer) {
    auto record = AcDbObjectPointer<AcDbLayerTableRecord>::create();
    if (!Succeeded(record->setName(name)) || !Succeeded(layers.add(record.get()))) return false;
    layer.Attach(record.release());
    return true;
}
