#include "platform/MemoryRelease.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ohmira::platform {

// glibc serves a block above the mmap threshold by a mapping of its own and
// unmaps it when freed; but each such free raises the threshold (up to 32 MiB
// on 64-bit), so that the next copies of a pasted text come from the heap
// and stay there after Reset. A fixed threshold keeps the first behaviour.
void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int kLargeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace ohmira::platform
