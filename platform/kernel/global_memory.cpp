// GlobalAlloc and its companions, for the few places that want Win32 memory
// blocks (clipboard-style hand-overs).
//
// Blocks never move, so a handle is simply the block's address and locking is
// a no-op that hands it back. The size lives in a small header in front of the
// block so that GlobalSize can answer.
#include <cstdlib>
#include <cstring>

#include "platform/win32.h"

namespace {

// Keeps the block itself aligned for any type.
struct alignas(std::max_align_t) BlockHeader {
    size_t bytes;
};

BlockHeader* HeaderOf(HGLOBAL mem) { return static_cast<BlockHeader*>(mem) - 1; }

}  // namespace

HGLOBAL WINAPI GlobalAlloc(UINT flags, size_t bytes) {
    if (bytes > static_cast<size_t>(-1) - sizeof(BlockHeader)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + bytes));
    if (!header) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    header->bytes = bytes;
    if (flags & GMEM_ZEROINIT) std::memset(header + 1, 0, bytes);
    return header + 1;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL mem) {
    if (mem) std::free(HeaderOf(mem));
    return nullptr;
}

LPVOID WINAPI GlobalLock(HGLOBAL mem) {
    if (!mem) SetLastError(ERROR_INVALID_HANDLE);
    return mem;
}

BOOL WINAPI GlobalUnlock(HGLOBAL mem) {
    // Windows answers FALSE with ERROR_SUCCESS once the lock count reaches zero.
    if (mem) SetLastError(ERROR_SUCCESS);
    return FALSE;
}

size_t WINAPI GlobalSize(HGLOBAL mem) { return mem ? HeaderOf(mem)->bytes : 0; }
