// Large memory pages for large buffers.
#pragma once

#include <cstddef>

// For a fresh buffer that is about to be filled: the system takes far longer to hand out hundreds of megabytes in
// small pages than it takes to fill them. Only advice, and nothing for a small buffer.
void PreferLargePages(void* buffer, size_t size);
