// What every node and section has: a GUID, a drawing object, attribute values and a system.
#pragma once

#include <iosfwd>
#include <memory>
#include <string_view>

#include <boost/smart_ptr/shared_ptr.hpp>
#include <boost/smart_ptr/weak_ptr.hpp>

#include "data/properties/properties.h"
#include "host/database/object_id.h"
#include "host/geometry/point.h"
#include "host/os/cstring.h"

class AcDbCurve;
class XmlElement;

namespace TevGis::System {
class CGisSystem;
}

namespace TevGis::Topology {

class CGuidPool;

// What GetEntityKind answers. They are also the bits of a name set's kinds and the editor's change kinds.
inline constexpr int kNodeEntity = 1;
inline constexpr int kSectionEntity = 2;

// A copy shares the property set with its source, and starts without an axis curve.
class CEntity {
public:
    CEntity();
    CEntity(const CEntity& other);
    CEntity& operator=(const CEntity& other);
    virtual ~CEntity();

    virtual CString GetHandle() const { return m_handle; }
    virtual AcDbObjectId GetObjectId() const { return m_objectId; }
    virtual void WriteXml(std::wostream& out) const = 0;
    virtual CString ToXml() const;
    virtual void Reserved5() {}
    virtual bool GetMidPoint(AcGePoint3d& /*out*/) const { return false; }
    // An entity that answers other than 0 keeps its values on the drawing object that GetReservedObjectId names.
    virtual int Reserved7() const { return 0; }
    virtual AcDbObjectId GetReservedObjectId() const { return {}; }
    virtual int GetEntityKind() const { return 0; }
    // The entity keeps the curve.
    virtual AcDbCurve* GetAxisCurve() { return m_axisCurve.get(); }

    // The two halves of reading the entity's element. Here they read the GUID and handle, and the properties.
    virtual void ReadAttributes(XmlElement element, CGuidPool& guids);
    virtual void ReadChildren(XmlElement element, CGuidPool& guids);

    const CString& GetGuid() const { return m_guid; }
    void SetGuid(const CString& guid) { m_guid = guid; }
    // Changes nothing unless the handle names an object of the working database.
    void SetHandle(const CString& handle);
    // The null id leaves the handle text as it was.
    void SetObjectId(const AcDbObjectId& id);
    CString GetName() const;
    void SetName(const CString& name);

    // The system of the entity's SYSTEMID value in the current document. It is remembered for as long as it exists.
    System::CGisSystem* GetSystem() const;
    void ResetSystem() { m_system.reset(); }

    boost::shared_ptr<Data::CProperties> GetProperties() const { return m_set; }
    void SetProperties(boost::shared_ptr<Data::CProperties> properties) { m_set = std::move(properties); }
    // The map of the set in use, which moves nowhere while the entity holds the set.
    const Data::CProperties::Map& GetPropertyMap() const { return m_set->GetMap(); }
    // Copies of all values but the name and the bookkeeping of labels and points, which stay with this entity.
    boost::shared_ptr<Data::CProperties> GetPropertiesForCopy() const;

    // Both are empty for a missing key.
    boost::shared_ptr<Data::CProperty> GetProperty(std::wstring_view key) const { return FindProperty(key); }
    const boost::shared_ptr<Data::CProperty>& FindProperty(std::wstring_view key) const {
        return m_set->FindProperty(key);
    }
    // 1 when the property exists, even with a null value.
    int GetPropertyValue(std::wstring_view key, Data::CDataBox& out) const;
    int SetPropertyValue(std::wstring_view key, const Data::CDataBox& value);

    // The value itself; null when the property is missing or its value is null.
    const Data::CDataBox* FindValue(std::wstring_view key) const;
    // The value converted; empty, or `fallback`, where FindValue finds none.
    CString GetTextValue(std::wstring_view key) const;
    CStringArray GetListValue(std::wstring_view key) const;
    int GetIntValue(std::wstring_view key, int fallback) const;

    // A present property of the same name stays when one is added, and goes when a set is merged.
    void AddProperty(boost::shared_ptr<Data::CProperty> property) { m_set->AddProperty(std::move(property)); }
    void MergeProperties(boost::shared_ptr<Data::CProperties> other);
    void RemoveProperty(std::wstring_view key) { m_set->RemoveProperty(key); }
    void RemoveProperty(boost::shared_ptr<Data::CProperty> property) { m_set->RemoveProperty(std::move(property)); }

    // The "ps" element.
    CString PropertiesToXml() const;
    void WritePropertiesXml(std::wostream& out) const { m_set->WriteXml(out); }

    int HasSSValue() const;
    void SetSSValue() { SetSSFlag(1); }
    void SetSSFlag(int on);

protected:
    // A mark is a property that holds 1 while it is on and is absent while it is off.
    bool HasMark(std::wstring_view key) const { return GetIntValue(key, 0) == 1; }
    void SetMark(std::wstring_view key, bool on);
    // An empty list removes the property.
    void SetOrRemoveList(std::wstring_view key, const CStringArray& items);

    // Reads the text's first top-level element of that name; 0 when there is none.
    int ReadElement(const CString& text, std::wstring_view name);
    // The GUID and the handle, from the raw values of their attributes.
    void ReadIdentity(std::wstring_view rawGuid, std::wstring_view rawHandle, CGuidPool& guids);

    std::unique_ptr<AcDbCurve> m_axisCurve;

private:
    AcDbObjectId m_objectId;
    CString m_guid;
    CString m_handle;
    // The set in use, on the heap from the start, so that whoever holds it or its map holds the same set.
    boost::shared_ptr<Data::CProperties> m_set;
    mutable boost::weak_ptr<System::CGisSystem> m_system;
};

}  // namespace TevGis::Topology
