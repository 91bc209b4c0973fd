// See sdl_prefault.h.
#include "platform/backend/sdl/sdl_prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform::sdl {

void PrefaultForWriting(void* start, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    auto from = reinterpret_cast<uintptr_t>(start);
    uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start: with 4096-byte pages, 0x12345 rounds down to 0x12000,
    // and the length grows by 0x345.
    uintptr_t first = from & ~(page - 1);
    // The result is ignored, since after a failure the pages still fault in on first write.
    madvise(reinterpret_cast<void*>(first), from + bytes - first, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)bytes;
#endif
}

}  // namespace platform::sdl
