// Large memory pages for large buffers.
#pragma once

#include <cstddef>

// For a fresh buffer that is about to be filled: the system takes far longer to hand out hundreds of megabytes in
// small pages than it takes to fill them. Only advice, and nothing for a small buffer.
void PreferLargePages(void* buffer, size_t size);

// The same for the next gigabyte of small allocations; what is freed from then on stays with the process for its next
// use. That is a choice for a whole program to make, never for a module.
void PreferLargePagesForHeap();
