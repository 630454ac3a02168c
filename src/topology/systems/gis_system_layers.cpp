// The passes over a system's layers, and the layers that come from templates.
#include <set>

#include <boost/make_shared.hpp>

#include "data/config/layer_templates.h"
#include "foundation/cad/document_lock.h"
#include "foundation/text/guid.h"
#include "host/os/format.h"
#include "topology/systems/gis_system.h"

namespace TevGis::System {

namespace {

// Beyond this number a layer is named by a GUID.
constexpr int kLastLayerNumber = 1000;

// Goes on after a failure, so that one bad layer does not hold up the others.
template <class Step>
bool SucceedsForEach(const std::vector<CGisSystem::LayerPtr>& layers, Step step) {
    // Held for the whole pass, around the locks that the steps take themselves. An empty list
    // counts as success.
    const CDocumentLock lock;
    bool succeeded = true;
    // The &= runs the step for each layer; with && after a failed one, the remaining steps would
    // be skipped.
    for (const CGisSystem::LayerPtr& layer : layers) succeeded &= std::invoke(step, *layer) != 0;
    return succeeded;
}

// "PIPE" and "PIPE_" both give "PIPE_3" for the number 3.
CString Numbered(const CString& base, int number) {
    return FormatText(base.View().ends_with(L'_') ? L"%s%d" : L"%s_%d", base, number);
}

// Hands out each name once. One counter serves all names.
class UniqueNames {
public:
    // The names A, A, B, A, B come back as A, A_0, B, A_1, B_2: the number goes on rising across
    // names. The candidates are recorded too, so a later layer that really is called A_0 gets a
    // new name.
    CString Claim(const CString& name) {
        if (m_taken.insert(name).second) return name;
        for (;;) {
            const CString candidate = Numbered(name.IsEmpty() ? CString(L"TEV") : name, m_counter++);
            const bool wasFree = m_taken.insert(candidate).second;
            // The counter has already been raised here: candidate 999 leaves 1000 and passes, the
            // next leaves 1001 and gives way to a GUID. This also bounds the loop.
            if (m_counter > kLastLayerNumber) return CreateGuidString();
            if (wasFree) return candidate;
        }
    }

private:
    std::set<CString> m_taken;
    int m_counter = 0;
};

}  // namespace

void CGisSystem::SetVisible(int visible) {
    for (const LayerPtr& layer : m_layers) layer->SetVisible(visible);
    // Set whatever became of the single layers; this is the value that WriteXml stores.
    m_visible = visible;
}

int CGisSystem::CreateMissingLayers() const {
    // A layer that exists already answers 0, so the pass gives 1 only when each layer was newly
    // created.
    return SucceedsForEach(GetLayerList(), &CGisSystemLayer::CreateIfMissing);
}

void CGisSystem::RenameLayersInDrawing() const {
    SucceedsForEach(GetLayerList(), &CGisSystemLayer::RenameInDrawing);
}

int CGisSystem::DeleteLayersFromDrawing() const {
    return SucceedsForEach(GetLayerList(), &CGisSystemLayer::DeleteFromDrawing);
}

bool CGisSystem::UpdateLayersInDrawing() {
    return SucceedsForEach(GetLayerList(), [](CGisSystemLayer& layer) {
        // Must be asked before the update, which may create the layer.
        const bool existed = layer.ExistsInDrawing();
        const bool updated = layer.m_name.IsEmpty() || layer.CreateOrUpdateInDrawing();
        // Layer names in a drawing ignore case, so a pending name that differs only in case calls
        // for no rename.
        if (!layer.m_pendingName.IsEmpty() && !EqualNoCase(layer.m_pendingName, layer.m_name)) {
            if (!layer.RenameInDrawing()) return false;
            // Reached only after the drawing has the new name. After a failed rename both names
            // stay, and a later call can try again.
            layer.m_name = std::exchange(layer.m_pendingName, {});
        }
        // A layer that was there counts as success even when it could not be updated.
        return existed || updated;
    });
}

int CGisSystem::MakeLayerNamesUnique() {
    // Lives for one call, so names become unique within this system, not across systems. The first
    // layer in list order keeps its name.
    UniqueNames names;
    return SucceedsForEach(GetLayerList(), [&](CGisSystemLayer& layer) {
        layer.m_name = names.Claim(layer.m_name);
        return layer.CreateOrUpdateInDrawing();
    });
}

CString CGisSystem::LayerNameFrom(const Internal::CLayerTemplate& layerTemplate) const {
    // Base name "NET", template "PIPE" and id 4 give "NET_PIPE_4". Id and base name must therefore
    // be set before templates are applied.
    return m_layerBaseName + L'_' + Numbered(layerTemplate.baseName, m_id);
}

CGisSystemLayer& CGisSystem::AddLayerFrom(const Internal::CLayerTemplate& layerTemplate) {
    m_layers.Add(boost::make_shared<CGisSystemLayer>(layerTemplate, LayerNameFrom(layerTemplate)));
    // Counts on Add to append. Both callers add only a reference that FindLayer did not find.
    return *GetLayerList().back();
}

void CGisSystem::ApplyLayerTemplate(const Internal::CLayerTemplate& layerTemplate) {
    if (CGisSystemLayer* layer = FindLayer(layerTemplate.reference)) {
        // Only noted here; the drawing follows with UpdateLayersInDrawing or
        // RenameLayersInDrawing.
        layer->m_pendingName = LayerNameFrom(layerTemplate);
    } else {
        AddLayerFrom(layerTemplate);
    }
}

}  // namespace TevGis::System
