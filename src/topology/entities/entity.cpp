/*
 * Holds an entity's identity in members (GUID, handle, object id) and its values, such as the name
 * and the marks, as properties in a set on the heap. Typed getters go through FindValue, setters
 * through SetPropertyValue or RemoveProperty, so a change shows in every entity that shares the
 * set. Reading XML starts in ReadElement, which hands the attributes and then the children to
 * virtual methods with one GUID pool for both. The system is looked up on first use and then
 * remembered without being owned.
 */
#include "topology/entities/entity.h"

#include <boost/smart_ptr/make_shared_object.hpp>

#include "data/definitions/data_configuration.h"
#include "foundation/cad/entity_ptr.h"
#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_stream.h"
#include "host/database/entities/curve.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_keys.h"
#include "topology/entities/guid_pool.h"
#include "topology/systems/gis_system.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {

using Data::CDataBox;
using Data::CProperties;

namespace {

// What a copy of an entity does not take over: by definition id, and by the property's own key.
constexpr std::wstring_view kUncopiedDefinitions[] = {L"ENTITY_NAME",
                                                      L"LABEL_PART",
                                                      L"LABEL_HANDLES",
                                                      L"LABEL_TYPE",
                                                      L"LABEL_FOSTERENTITY",
                                                      L"LABEL_LEADERTEXT",
                                                      L"LABEL_ELEV_SECTIONGUID",
                                                      L"LABEL_GROUP_ID",
                                                      L"LABEL_ANGLE_SECTIONS",
                                                      L"TM_HANDLES",
                                                      L"STYLE_HANDLE",
                                                      L"STYLE_NETWORK_HANDLES",
                                                      L"STATION_LABEL_INTERNAL",
                                                      L"LABEL_HANDLES_STATIONS",
                                                      L"LABEL_HANDLES_ANGLES",
                                                      L"LABEL_HANDLES_CHANNELS",
                                                      L"LABEL_ANGLE_SECTIONSTART",
                                                      L"EQT",
                                                      L"LABEL_ANGLE_SECTIONEND",
                                                      L"IP"};
// These are compared with the property keys directly, whereas the ids above must first be
// translated to EED tags through the data configuration.
constexpr std::wstring_view kUncopiedKeys[] = {Key::kEquipmentType, Key::kAdditionalPoints, L"LD", L"CP",
                                               L"ACH_CATCH_HANDLE"};

const CString& NameKey() {
    return CTopoEditor::GetInstance()->GetEntityNameDefinition()->GetEedTag();
}

}  // namespace

CEntity::CEntity() : m_set(boost::make_shared<CProperties>()) {}

// Delegates to the assignment, so the members to take over are listed in one place; a new member
// has to be added there or copies will lack it.
CEntity::CEntity(const CEntity& other) {
    *this = other;
}

CEntity& CEntity::operator=(const CEntity& other) {
    m_objectId = other.m_objectId;
    m_guid = other.m_guid;
    m_handle = other.m_handle;
    // Only the pointer is taken over: setting a value through one entity changes it for the other
    // until SetProperties gives one of them a set of its own.
    m_set = other.m_set;
    m_system = other.m_system;
    // The curve has a single owner and cannot be shared. An entity that is assigned to drops its
    // curve too, since that belonged to its former identity.
    m_axisCurve.reset();
    return *this;
}

// Defined here rather than in the header because destroying the curve's unique_ptr needs the
// complete AcDbCurve, which the header only declares.
CEntity::~CEntity() = default;

void CEntity::SetHandle(const CString& handle) {
    const AcDbObjectId id = ResolveHandle(handle);
    if (id.isNull()) return;
    m_handle = handle;
    m_objectId = id;
}

void CEntity::SetObjectId(const AcDbObjectId& id) {
    if (!id.isNull()) id.handle().getIntoAsciiBuffer(m_handle);
    // The null id is stored as well, so an entity can have handle text and no object id at the
    // same time.
    m_objectId = id;
}

CString CEntity::GetName() const {
    return GetTextValue(NameKey());
}

void CEntity::SetName(const CString& name) {
    SetPropertyValue(NameKey(), CDataBox(name));
}

System::CGisSystem* CEntity::GetSystem() const {
    // The remembered system wins over the stored id, so after a change of the id ResetSystem must
    // be called before the new system is found. The caller gets a plain pointer that does not keep
    // the system alive.
    if (const auto system = m_system.lock()) return system.get();

    const auto& id = FindProperty(CTopoEditor::GetInstance()->GetSystemIdDefinition()->GetEedTag());
    if (!id) return nullptr;
    System::CGisSystem* system = System::CSystemManager::GetInstance()->FindSystemById(id->GetValue().GetShort());
    // Only a hit is remembered; after a miss the next call searches again. The weak pointer keeps
    // the entity from prolonging the system's life.
    if (system) m_system = system->weak_from_this();
    return system;
}

// Fills a new set from the current one and then strips it, so this entity's own set is left as it
// is.
boost::shared_ptr<CProperties> CEntity::GetPropertiesForCopy() const {
    auto copy = boost::make_shared<CProperties>();
    copy->CopyFrom(*m_set);
    for (const std::wstring_view id : kUncopiedDefinitions) {
        // An id that the configuration does not define has no tag to remove and is skipped.
        if (const auto* definition = Data::CDataConfiguration::GetInstance()->GetDefinition(id)) {
            copy->RemoveProperty(definition->GetEedTag());
        }
    }
    for (const std::wstring_view key : kUncopiedKeys) copy->RemoveProperty(key);
    return copy;
}

// Differs from FindValue in that a property with a null value counts as found; for a missing key
// the output is left untouched.
int CEntity::GetPropertyValue(std::wstring_view key, CDataBox& out) const {
    const auto& property = FindProperty(key);
    if (!property) return 0;
    out = property->GetValue();
    return 1;
}

int CEntity::SetPropertyValue(std::wstring_view key, const CDataBox& value) {
    if (const auto& property = FindProperty(key)) {
        // The existing property object is kept and only its value replaced, so whoever holds that
        // property sees the new value.
        property->SetValue(value);
    } else {
        AddProperty(boost::make_shared<Data::CProperty>(key, value));
    }
    return 1;
}

const CDataBox* CEntity::FindValue(std::wstring_view key) const {
    const auto& property = FindProperty(key);
    // The pointer leads into the property itself, so it must not be used once the property has
    // been removed or released.
    return property && property->GetValue().HasValue() ? &property->GetValue() : nullptr;
}

CString CEntity::GetTextValue(std::wstring_view key) const {
    const CDataBox* value = FindValue(key);
    return value ? value->GetString() : CString();
}

CStringArray CEntity::GetListValue(std::wstring_view key) const {
    CStringArray items;
    if (const CDataBox* value = FindValue(key)) value->GetStringArray(items);
    return items;
}

int CEntity::GetIntValue(std::wstring_view key, int fallback) const {
    const CDataBox* value = FindValue(key);
    return value ? value->GetShort() : fallback;
}

void CEntity::MergeProperties(boost::shared_ptr<CProperties> other) {
    // Merging a set with itself would remove and add entries in the very map that the loop walks
    // through.
    if (other == m_set) return;
    for (const auto& [name, property] : other->GetMap()) {
        // Removal has to come first, because adding leaves a present property of the same name in
        // place and the merged value would be lost. The property objects themselves are then
        // shared with the other set.
        RemoveProperty(property);
        AddProperty(property);
    }
}

int CEntity::HasSSValue() const {
    return FindProperty(Key::kSS) != nullptr;
}

void CEntity::SetSSFlag(int on) {
    SetMark(Key::kSS, on != 0);
}

void CEntity::SetMark(std::wstring_view key, bool on) {
    if (on) {
        // The 1 stored here is what HasMark compares with; switching the mark off removes the
        // property instead of storing 0.
        SetPropertyValue(key, CDataBox(1));
    } else {
        RemoveProperty(key);
    }
}

void CEntity::SetOrRemoveList(std::wstring_view key, const CStringArray& items) {
    if (items.IsEmpty()) {
        RemoveProperty(key);
    } else {
        SetPropertyValue(key, CDataBox(items));
    }
}

CString CEntity::ToXml() const {
    return XmlTextOf(*this);
}

CString CEntity::PropertiesToXml() const {
    CString xml;
    return m_set->ToXml(xml);
}

int CEntity::ReadElement(const CString& text, std::wstring_view name) {
    const CXmlDocument document(text);
    const XmlElement element = document.Root(name);
    if (!element) return 0;

    // The pool lives for this one element and serves both halves of the reading.
    CGuidPool guids;
    ReadAttributes(element, guids);
    ReadChildren(element, guids);
    return 1;
}

void CEntity::ReadAttributes(XmlElement element, CGuidPool& guids) {
    static constexpr std::wstring_view kAttributes[] = {L"g", L"h"};
    const auto raw = element.Raw(kAttributes);
    // The raw values come back in the order of the name list, so index 0 is the GUID and index 1
    // the handle; a change to the list must be matched here.
    ReadIdentity(raw[0], raw[1], guids);
}

void CEntity::ReadIdentity(std::wstring_view rawGuid, std::wstring_view rawHandle, CGuidPool& guids) {
    SetGuid(guids.ReadRaw(rawGuid));
    CString buffer;
    // SetHandle ignores a handle that does not resolve, so an element read without its drawing
    // object still sets the GUID but leaves handle and object id as they were.
    SetHandle(CString(XmlElement::DecodeAttribute(rawHandle, buffer)));
}

void CEntity::ReadChildren(XmlElement element, CGuidPool& /*guids*/) {
    m_set->ReadXml(element.Child(L"ps"));
}

}  // namespace TevGis::Topology
