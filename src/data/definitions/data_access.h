// The interfaces of the readers and writers that move one attribute's value to and from where it is stored.
#pragma once

#include "host/os/cstring.h"
#include "host/os/types.h"

class AcDbEntity;
template <class T>
class CEntityPtr;

namespace TevGis::Topology {
class CEntity;
}

namespace TevGis::Data {

class CDataBox;
class CDataDefinition;

// What `context` means is up to each reader.
class IDataReader {
public:
    explicit IDataReader(const CString& classTag) : m_classTag(classTag) {}
    virtual ~IDataReader() = default;

    virtual BOOL ReadEntity(CDataDefinition* definition, const Topology::CEntity* entity, CDataBox& value,
                            void* context, BOOL applyScale) = 0;
    virtual BOOL ReadObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, CDataBox& value, void* context,
                            BOOL applyScale) = 0;

    const CString& GetClassTag() const { return m_classTag; }

private:
    CString m_classTag;
};

class IDataWriter {
public:
    explicit IDataWriter(const CString& classTag) : m_classTag(classTag) {}
    virtual ~IDataWriter() = default;

    virtual BOOL WriteEntity(CDataDefinition* definition, Topology::CEntity* entity, const CDataBox& value,
                             void* context) = 0;
    virtual BOOL WriteObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, const CDataBox& value,
                             void* context) = 0;
    virtual BOOL RemoveObject(CDataDefinition*, CEntityPtr<AcDbEntity>*, void* /*context*/) { return FALSE; }
    virtual BOOL RemoveEntity(CDataDefinition*, Topology::CEntity*, void* /*context*/) { return FALSE; }
    // Places that provider modules expect in this interface; the framework does not call them.
    virtual BOOL Reserved1() { return TRUE; }
    virtual BOOL Reserved2() { return TRUE; }
    virtual BOOL Reserved3() { return TRUE; }

    const CString& GetClassTag() const { return m_classTag; }

private:
    CString m_classTag;
};

}  // namespace TevGis::Data
