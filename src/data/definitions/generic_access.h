// The reader and writer of ordinary attributes: an entity's property, or a drawing object's extended entity data.
#pragma once

#include "data/definitions/data_access.h"

namespace TevGis::Data::Internal {

inline constexpr const wchar_t* kGenericClassTag = L"generic";

class CDR_0000 : public IDataReader {
public:
    CDR_0000() : IDataReader(kGenericClassTag) {}

    // Scaling applies the factor only.
    BOOL ReadEntity(CDataDefinition* definition, const Topology::CEntity* entity, CDataBox& value, void* context,
                    BOOL applyScale) override;
    // Scaling applies the factor and the offset. A missing list reads as FALSE and empty, anything else as TRUE and
    // null.
    BOOL ReadObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, CDataBox& value, void* context,
                    BOOL applyScale) override;
};

class CDW_0000 : public IDataWriter {
public:
    CDW_0000() : IDataWriter(kGenericClassTag) {}

    BOOL WriteEntity(CDataDefinition* definition, Topology::CEntity* entity, const CDataBox& value,
                     void* context) override;
    // Converts the value to the definition's kind. An empty list and a short beyond 16 bits are refused.
    BOOL WriteObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, const CDataBox& value,
                     void* context) override;
    BOOL RemoveObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, void* context) override;
    BOOL RemoveEntity(CDataDefinition* definition, Topology::CEntity* entity, void* context) override;
};

}  // namespace TevGis::Data::Internal
