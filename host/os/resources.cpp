#include "host/os/resources.h"

#include <algorithm>

#include "host/os/cstring.h"

namespace {

HINSTANCE preferredModule = nullptr;

}  // namespace

void AfxSetResourceHandle(HINSTANCE module) {
    preferredModule = module;
}

HINSTANCE AfxFindResourceHandle(uint32_t id, std::wstring_view type, HINSTANCE caller) {
    return preferredModule && !FindResourceBytes(preferredModule, id, type).empty() ? preferredModule : caller;
}

std::string_view FindResourceBytes(HINSTANCE module, uint32_t id, std::wstring_view type) {
    const auto found = std::ranges::find_if(
        *module, [&](const Resource& resource) { return resource.id == id && EqualNoCase(resource.type, type); });
    return found == module->end() ? std::string_view() : found->bytes;
}
