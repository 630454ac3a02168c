#include "host/os/large_pages.h"

#include <memory>

#include <sys/mman.h>

void PreferLargePages(void* buffer, size_t size) {
    constexpr size_t kLargePage = size_t{2} << 20;
    if (size < kLargePage || !std::align(kLargePage, kLargePage, buffer, size)) return;
    madvise(buffer, size - size % kLargePage, MADV_HUGEPAGE);
}
