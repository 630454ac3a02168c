// One of the drawing layers on which a system's entities are drawn.
#pragma once

#include <iosfwd>

#include "host/os/cstring.h"

class XmlElement;

namespace TevGis::Internal {
struct CLayerTemplate;
}

namespace TevGis::System {

class CGisSystemLayer {
public:
    CGisSystemLayer() = default;
    explicit CGisSystemLayer(XmlElement element);
    // Takes all but the template's message number.
    CGisSystemLayer(const Internal::CLayerTemplate& layerTemplate, const CString& name);

    // The layer's role in its system, such as "BOREHOLE".
    const CString& GetReference() const { return m_reference; }
    const CString& GetName() const { return m_name; }
    // The name that the drawing's layer is about to get; empty when there is none.
    const CString& GetPendingName() const { return m_pendingName; }
    const CString& GetLineType() const { return m_lineType; }
    int GetHidden() const { return m_hidden; }
    void SetHidden(int hidden) { m_hidden = hidden; }
    int GetPlottable() const { return m_plottable; }
    void SetPlottable(int plottable) { m_plottable = plottable; }
    void SetMsgUI(int message) { m_msgUI = message; }
    CString& GetDisplayText(CString& out) const;

    // The "layer" element.
    void WriteXml(CString& out) const;
    void WriteXmlToStream(std::wostream& out) const;

    // --- The layer of this name in the working database.

    bool ExistsInDrawing() const;
    int CreateOrUpdateInDrawing() const;
    // 0 when the drawing has the layer already.
    int CreateIfMissing() const;
    // Gives the drawing's layer the pending name; this object keeps its names.
    int RenameInDrawing() const;
    // Erases the layer with everything on it.
    int DeleteFromDrawing() const;
    // A hidden layer stays off.
    void SetVisible(int visible) const;

private:
    friend class CGisSystem;

    CString m_reference;
    int m_msgUI = 0;
    CString m_name;
    CString m_pendingName;
    int m_color = 0;
    CString m_lineType;
    int m_plottable = 1;
    int m_hidden = 0;
};

}  // namespace TevGis::System
