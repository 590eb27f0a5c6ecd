#include "platform/core/Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plat {

void tuneAllocator() {
#if defined(__GLIBC__)
    // glibc keeps freed small blocks unmerged in its fast lists and sweeps
    // them all together the next time a large block is asked for or freed.
    // After a record of a megabyte (some 400 000 blocks) is freed, that sweep
    // and the scattered blocks it leaves made the next large decode cost
    // twice per byte what a small one does. Without fast lists a block is
    // merged with its free neighbours as it is freed (the per-thread cache
    // of a few blocks per size stays).
    mallopt(M_MXFAST, 0);
#endif
}

void releaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace plat
