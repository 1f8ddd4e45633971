#pragma once
// Memory that a huge text took is given back to the system once the text is
// gone, not kept by the allocator for later.

namespace ohmira::platform {

// Called once at start-up, before any large block is allocated.
void ReturnLargeBlocksWhenFreed();

}  // namespace ohmira::platform
