// The data layer's reader and writer of attributes that are properties of a GIS system.
#pragma once

#include <string_view>

#include "data/definitions/data_access.h"

namespace TevGis::System {
class CGisSystem;
}

namespace TevGis::Data::Internal {

inline constexpr const wchar_t* kSystemClassTag = L"system";

// For both, the context is the CGisSystem, or null for the current one. The entity or object is not looked at.

class CDR_System : public IDataReader {
public:
    CDR_System() : IDataReader(kSystemClassTag) {}

    BOOL ReadEntity(CDataDefinition* definition, const Topology::CEntity*, CDataBox& value, void* context,
                    BOOL applyScale) override;
    BOOL ReadObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>*, CDataBox& value, void* context,
                    BOOL applyScale) override;

    // Whether the property has a value. A missing one makes `value` null.
    BOOL Read(std::wstring_view key, CDataBox& value, System::CGisSystem* system) const;
};

class CDW_System : public IDataWriter {
public:
    CDW_System() : IDataWriter(kSystemClassTag) {}

    BOOL WriteEntity(CDataDefinition* definition, Topology::CEntity*, const CDataBox& value, void* context) override;
    BOOL WriteObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>*, const CDataBox& value,
                     void* context) override;
    BOOL RemoveObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>*, void* context) override;
    BOOL RemoveEntity(CDataDefinition* definition, Topology::CEntity*, void* context) override;

    BOOL Write(std::wstring_view key, const CDataBox& value, System::CGisSystem* system) const;
};

}  // namespace TevGis::Data::Internal
