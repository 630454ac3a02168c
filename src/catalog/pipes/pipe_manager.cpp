/*
 * Answers questions about a pipe by passing them to the handler registered for its type. An item
 * leads to its properties, the properties to the text of their type property, and that text to an
 * entry in m_handlers; Ask then calls the matching IPipeTypeHandler member on the handler found.
 * The lookup is repeated for each question, so registration has to come before the first question
 * that needs the handler. The last two methods turn such answers into text for display.
 */
#include "catalog/pipes/pipe_manager.h"

#include <array>

#include "catalog/model/catalog_keys.h"
#include "catalog/model/plugin_call.h"
#include "data/config/module_configuration.h"
#include "data/properties/properties_ex.h"
#include "foundation/store/shared_lookup.h"
#include "host/os/format.h"
#include "topology/entities/section.h"

namespace TevGis::Data {
namespace {

// The names of the pipe kinds from 1 on, behind the name of an unknown kind.
constexpr std::array kKindMessages = {8035, 331, 332, 333, 334, 346, 347, 348};

}  // namespace

CPipeManager* CPipeManager::GetInstance() {
    static CPipeManager instance;
    return &instance;
}

void CPipeManager::RegisterHandler(const CString& pipeType, boost::shared_ptr<IPipeTypeHandler> handler) {
    // When the name is taken, try_emplace inserts nothing, so the first registration wins and the
    // new handler is dropped with the parameter.
    m_handlers.try_emplace(pipeType, std::move(handler));
}

// The map keeps ownership. The raw pointer is only good while the entry stays in m_handlers, so
// callers must not delete it.
IPipeTypeHandler* CPipeManager::FindHandler(std::wstring_view pipeType) const {
    return FindShared(m_handlers, pipeType).get();
}

IPipeTypeHandler* CPipeManager::FindHandler(const CCatalogItem* item) const {
    CString pipeType;
    // GetPipeTypeName answers a reference to the local string, which therefore outlives the view
    // that the lookup takes.
    return FindHandler(GetPipeTypeName(pipeType, item));
}

IPipeTypeHandler* CPipeManager::FindHandler(const CPropertiesEx* properties) const {
    CString pipeType;
    return FindHandler(GetPipeTypeName(pipeType, properties));
}

CString& CPipeManager::GetPipeTypeName(CString& out, const CatalogItemPtr& item) {
    return GetPipeTypeName(out, item.get());
}

CString& CPipeManager::GetPipeTypeName(CString& out, const CCatalogItem* item) {
    // A null item goes on as null properties, so the overloads share the one null check in the
    // properties version.
    return GetPipeTypeName(out, item ? item->GetProperties() : nullptr);
}

CString& CPipeManager::GetPipeTypeName(CString& out, const CPropertiesEx* properties) {
    const CPropertyEx* type = properties ? properties->FindProperty(ItemKey::kPipeType) : nullptr;
    // The output is overwritten in either case, so a name left over from an earlier call cannot
    // survive when the type is missing.
    return out = type ? type->GetValue().GetString() : CString();
}

int CPipeManager::GetPipeKind(const CatalogItemPtr& item) const {
    // The kind belongs to the type as a whole, so the item only serves to find the handler and is
    // not passed on.
    return Ask(FindHandler(item), &IPipeTypeHandler::GetPipeKind);
}

double CPipeManager::GetItemValue5(const CatalogItemPtr& item) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::GetItemValue5, item);
}

double CPipeManager::GetItemValue6(const CatalogItemPtr& item) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::GetItemValue6, item);
}

double CPipeManager::GetNominalSize(const CatalogItemPtr& item) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::GetNominalSize, item);
}

double CPipeManager::GetItemValue8(const CatalogItemPtr& item) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::GetItemValue8, item);
}

double CPipeManager::GetItemValue9(const CatalogItemPtr& item) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::GetItemValue9, item);
}

double CPipeManager::GetItemValue10(const CatalogItemPtr& item) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::GetItemValue10, item);
}

double CPipeManager::ComputeValue11(const CatalogItemPtr& item, double value) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::ComputeValue11, item, value);
}

double CPipeManager::ComputeValue12(const CatalogItemPtr& item, double value) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::ComputeValue12, item, value);
}

double CPipeManager::ComputeValue13(const CatalogItemPtr& item, double value) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::ComputeValue13, item, value);
}

double CPipeManager::GetItemValue14(const CatalogItemPtr& item) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::GetItemValue14, item);
}

double CPipeManager::GetDimension(const CatalogItemPtr& item, int code, double* above, double* below) const {
    // The handler writes through references, while callers may pass null pointers. The locals
    // bridge the two, and their zeros are what the caller receives when no handler fills them.
    double toTop = 0.0;
    double toBottom = 0.0;
    const double dimension = Ask(FindHandler(item), &IPipeTypeHandler::GetDimension, item, code, toTop, toBottom);
    if (above) *above = toTop;
    if (below) *below = toBottom;
    return dimension;
}

double CPipeManager::GetDimensionOfCode1(const CatalogItemPtr& item) const {
    return GetDimension(item, Topology::LevelLinePosition::kOuterTop, nullptr, nullptr);
}

// The context is handed to the handler untouched; its meaning is a matter between the caller and
// that handler.
double CPipeManager::GetItemValue16(const CatalogItemPtr& item, void* context) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::GetItemValue16, item, context);
}

double CPipeManager::GetItemValue17(const CatalogItemPtr& item) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::GetItemValue17, item);
}

// Starts from the type's name instead of an item, so it can be asked before a catalog item exists.
double CPipeManager::ComputeValue18(std::wstring_view pipeType, double value) const {
    return Ask(FindHandler(pipeType), &IPipeTypeHandler::ComputeValue18, value);
}

double CPipeManager::GetInnerDiameter(const CatalogItemPtr& item) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::GetInnerDiameter, item);
}

double CPipeManager::ComputeValue20(const CatalogItemPtr& item, double value) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::ComputeValue20, item, value);
}

double CPipeManager::ComputeValue21(const CatalogItemPtr& item, double value, void* context) const {
    return Ask(FindHandler(item), &IPipeTypeHandler::ComputeValue21, item, value, context);
}

CString& CPipeManager::GetPipeKindText(CString& out, const CatalogItemPtr& item) const {
    const int kind = GetPipeKind(item);
    // Index 0 serves a missing handler, whose kind is 0, and any kind outside the table. With
    // eight entries, kind 3 picks message 333, kind 7 picks 348, and kind 8 or -1 falls back to
    // 8035. A new kind needs its message appended here.
    return out = MessageText(kKindMessages[kind > 0 && kind < std::ssize(kKindMessages) ? kind : 0]);
}

CString& CPipeManager::GetPipeLabel(CString& out, const CatalogItemPtr& item) const {
    CString name;
    // A null item leaves the name empty, and its size is 0 unless a handler is registered under
    // the empty name, which gives "NO 0 - ". The size is rounded to a whole number, so 299.6 shows
    // as 300.
    if (item) item->GetName(name);
    return out = FormatText(L"NO %.0f - %s", GetNominalSize(item), name);
}

}  // namespace TevGis::Data
