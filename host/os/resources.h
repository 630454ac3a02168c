// Files that are built into a module.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct Resource {
    std::wstring_view type;
    uint32_t id = 0;
    std::string_view bytes;
};

using ResourceTable = std::span<const Resource>;
using HINSTANCE = const ResourceTable*;

// The resources of the module or program that calls it. The build's kestil_embed_resource defines it there.
HINSTANCE GetOwnResourceHandle();

// Names a module whose resources come before everybody's own; null for none.
void AfxSetResourceHandle(HINSTANCE module);

// That module if it has the resource, otherwise the caller's.
HINSTANCE AfxFindResourceHandle(uint32_t id, std::wstring_view type, HINSTANCE caller = GetOwnResourceHandle());

// Empty when the module has no such resource.
std::string_view FindResourceBytes(HINSTANCE module, uint32_t id, std::wstring_view type);
