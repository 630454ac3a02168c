#include "host/os/large_pages.h"

#include <cstdlib>
#include <memory>

#include <malloc.h>
#include <sys/mman.h>

void PreferLargePages(void* buffer, size_t size) {
    constexpr size_t kLargePage = size_t{2} << 20;
    if (size < kLargePage || !std::align(kLargePage, kLargePage, buffer, size)) return;
    madvise(buffer, size - size % kLargePage, MADV_HUGEPAGE);
}

void PreferLargePagesForHeap() {
    constexpr size_t kRoom = size_t{1} << 30;
    constexpr int kNever = -1;
    if (!mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, kNever)) return;  // Another allocator is in use.
    mallopt(M_MXFAST, 0);  // Freed blocks are joined at once, while they are in the cache, not in a later sweep.

    // The heap grows by the room and keeps it. Only the pages that come to be used take memory.
    void* room = std::malloc(kRoom);
    if (room) PreferLargePages(room, kRoom);
    std::free(room);
}
