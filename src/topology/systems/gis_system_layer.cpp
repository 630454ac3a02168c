/*
 * Ties the description of one layer to the drawing's layer of the same name. No object id is kept:
 * each drawing method looks the layer up by m_name again, so a change of m_name alone points this
 * object at another layer. The methods take the document lock themselves, also when one calls
 * another. A rename changes only the drawing; CGisSystem, as a friend, brings the names here into
 * line afterwards.
 */
#include "topology/systems/gis_system_layer.h"

#include <ostream>

#include "data/config/layer_templates.h"
#include "data/config/module_configuration.h"
#include "foundation/cad/document_lock.h"
#include "foundation/cad/layer_helper.h"
#include "foundation/xml/xml_element.h"
#include "foundation/xml/xml_escaping.h"
#include "host/os/format.h"

namespace TevGis::System {

// The pending name is not part of the XML, so a layer that is read has none.
CGisSystemLayer::CGisSystemLayer(XmlElement element)
    : m_reference(element.Text(L"reference")),
      m_msgUI(element.Int(L"msgUI")),
      m_name(element.Text(L"name")),
      m_color(element.Int(L"color")),
      m_lineType(element.Text(L"lineType")),
      m_plottable(element.Int(L"plottable")),
      m_hidden(element.Int(L"hidden")) {}

CGisSystemLayer::CGisSystemLayer(const Internal::CLayerTemplate& layerTemplate, const CString& name)
    : m_reference(layerTemplate.reference),
      m_name(name),
      m_color(layerTemplate.color),
      m_lineType(layerTemplate.lineType),
      m_plottable(layerTemplate.plottable),
      m_hidden(layerTemplate.hidden) {}

CString& CGisSystemLayer::GetDisplayText(CString& out) const {
    const CString text = MessageText(m_msgUI);
    return out = text.IsEmpty() ? CString(L"-") : text;
}

void CGisSystemLayer::WriteXml(CString& out) const {
    // The arguments must follow the order of the placeholders, which is not that of the fields:
    // m_msgUI comes after the line type.
    out = FormatText(
        LR"(<layer reference="%s" name="%s" color="%d" lineType="%s" msgUI="%d" plottable="%d" hidden="%d"/>)",
        EscapeXmlAttribute(m_reference), EncodeXmlValue(m_name), m_color, EscapeXmlAttribute(m_lineType), m_msgUI,
        m_plottable, m_hidden);
}

void CGisSystemLayer::WriteXmlToStream(std::wostream& out) const {
    CString xml;
    WriteXml(xml);
    out << xml.View();
}

bool CGisSystemLayer::ExistsInDrawing() const {
    const CDocumentLock lock;
    AcDbObjectId id;
    return CLayerHelper().GetLayerId(m_name, id);
}

int CGisSystemLayer::CreateOrUpdateInDrawing() const {
    const CDocumentLock lock;
    CLayerHelper().AddLayer(m_name, m_color, /*makeCurrent=*/false, m_lineType, /*isOff=*/false, /*isFrozen=*/false,
                            /*isLocked=*/false);
    // AddLayer is called with the layer switched on and is given no plottable flag, so both
    // settings are made on the record itself. A layer that could not be created shows here, as it
    // cannot be opened.
    CLayerRecordPtr layer;
    if (!layer.OpenByName(m_name, AcDb::kForWrite)) return 0;
    layer->setIsOff(m_hidden != 0);
    layer->setIsPlottable(m_plottable != 0);
    return 1;
}

int CGisSystemLayer::CreateIfMissing() const {
    const CDocumentLock lock;
    // 0 has two meanings: the layer was there already, or it could not be created.
    return !ExistsInDrawing() && CreateOrUpdateInDrawing();
}

int CGisSystemLayer::RenameInDrawing() const {
    // No pending name gives 0 as well, so callers that care must check for one first.
    if (m_pendingName.IsEmpty()) return 0;
    const CDocumentLock lock;
    CLayerRecordPtr layer;
    return layer.OpenByName(m_name, AcDb::kForWrite) && layer->setName(m_pendingName) == Acad::eOk;
}

int CGisSystemLayer::DeleteFromDrawing() const {
    const CDocumentLock lock;
    return CLayerHelper().DeleteLayer(m_name);
}

void CGisSystemLayer::SetVisible(int visible) const {
    // Leaves before the lock is taken, so showing the system does not switch a hidden layer on.
    if (m_hidden) return;
    const CDocumentLock lock;
    CLayerRecordPtr layer;
    if (layer.OpenByName(m_name, AcDb::kForWrite)) layer->setIsOff(visible == 0);
}

}  // namespace TevGis::System
