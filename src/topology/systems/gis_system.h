// One GIS system of a drawing, such as a sewer network: its identity, layers, properties and XML snippets.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include <boost/smart_ptr/enable_shared_from_this.hpp>
#include <boost/smart_ptr/shared_ptr.hpp>

#include "data/config/topology_type.h"
#include "data/properties/properties_ex.h"
#include "foundation/store/keyed_list.h"
#include "kestil/system.h"
#include "topology/systems/gis_system_layer.h"

namespace TevGis::System {

class CGisSystem final : public CKestilSystem, public boost::enable_shared_from_this<CGisSystem> {
public:
    using LayerPtr = boost::shared_ptr<CGisSystemLayer>;

    // With a new GUID.
    CGisSystem();
    explicit CGisSystem(XmlElement element);
    // The copy has properties and layers of its own, is visible and is not active.
    CGisSystem(const CGisSystem& other);
    CGisSystem& operator=(const CGisSystem&) = delete;

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const CString& GetGuid() const { return m_guid; }
    const CString& GetName() const { return m_name; }
    const CString& GetDescription() const { return m_description; }
    const CString& GetLayerBaseName() const { return m_layerBaseName; }
    int GetTopologyType() const { return m_topologyType; }
    void SetTopologyType(const int& type) { m_topologyType = type; }
    int GetSystemFunction() const { return m_systemFunction; }
    void SetSystemFunction(int function) { m_systemFunction = function; }
    int GetActive() const { return m_active; }
    void SetActive(int active) { m_active = active; }

    // The "gisSystem" element.
    void WriteXml(CString& out) const;

    // --- Properties.

    boost::shared_ptr<Data::CPropertiesEx> GetProperties() const { return m_properties; }
    void SetProperties(boost::shared_ptr<Data::CPropertiesEx> properties) { m_properties = std::move(properties); }
    // A null value for a missing key.
    Data::CDataBox& GetPropertyValue(Data::CDataBox& out, std::wstring_view key);
    // A new key joins the first category.
    void SetPropertyValue(std::wstring_view key, const Data::CDataBox& value);
    void RemoveProperty(std::wstring_view key);
    // Each default item is a property in a category of its own.
    CString& GetDefaultRepositoryItem(CString& out, std::wstring_view itemType, int index) const;
    void SetDefaultRepositoryItem(std::wstring_view itemType, const CString& text, int index);

    // --- XML snippets. One that holds an XML declaration is refused with 0.

    int SetRepositoryEntry(const CString& refId, const CString& text);
    CString& GetRepositoryEntry(CString& out, std::wstring_view refId) const;

    // --- Layers. A pass over them answers 1 only when it succeeded for each.

    const std::vector<LayerPtr>& GetLayerList() const { return m_layers.Items(); }
    CGisSystemLayer* FindLayer(std::wstring_view reference) const { return m_layers.Find(reference).get(); }
    // Whether the layers still have to be made unique and created in the drawing.
    int GetPendingLayers() const { return m_pendingLayers; }
    void SetPendingLayers(int pending) { m_pendingLayers = pending; }
    int GetVisible() const { return m_visible; }
    void SetVisible(int visible);

    int CreateMissingLayers() const;
    // Creates or updates each layer in the drawing, and gives it its pending name.
    bool UpdateLayersInDrawing();
    void RenameLayersInDrawing() const;
    int DeleteLayersFromDrawing() const;
    // Numbers the layers whose name an earlier one has, and creates or updates each in the drawing.
    int MakeLayerNamesUnique();

    // --- CKestilSystem.

    int getId() const override { return m_id; }
    std::wstring getName() override { return std::wstring(m_name.View()); }
    int getTopologyType() override { return m_topologyType; }
    int getSystemFunction() override { return m_systemFunction; }

private:
    friend class CGisSystems;

    Data::CPropertiesEx& OwnProperties();
    Data::CPropertiesEx::Pointer AddCategory();
    bool RemoveFromCategory(Data::CCategory& category, std::wstring_view key);

    CString LayerNameFrom(const Internal::CLayerTemplate& layerTemplate) const;
    CGisSystemLayer& AddLayerFrom(const Internal::CLayerTemplate& layerTemplate);
    void ApplyLayerTemplate(const Internal::CLayerTemplate& layerTemplate);

    boost::shared_ptr<Data::CPropertiesEx> m_properties;
    int m_exploded = 1;
    int m_id = -1;
    CString m_name;
    CString m_layerBaseName;
    CString m_description;
    CString m_guid;
    int m_topologyType = kNoTopology;
    int m_systemFunction = -1;
    KeyedList<CGisSystemLayer, &CGisSystemLayer::GetReference> m_layers;
    int m_visible = 1;
    int m_active = 0;
    int m_pendingLayers = 0;
    std::map<CString, CString, std::less<>> m_repository;
};

}  // namespace TevGis::System
