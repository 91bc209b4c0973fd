// Folder names go into search links as path segments and query values, where
// a space, "&" or "/" would change what the link means; escaping everything
// but the unreserved characters keeps the name one opaque piece of the link.
#include "catalogue/percent_encode.h"

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

bool PercentEncode(const char* text, char* out, size_t size) {
    static const char kHex[] = "0123456789ABCDEF";
    if (out == nullptr || size == 0) return false;
    size_t used = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p != nullptr && *p != 0; ++p) {
        const size_t needed = IsUnreserved(*p) ? 1 : 3;
        if (used + needed >= size) {
            out[0] = 0;
            return false;
        }
        if (needed == 1) {
            out[used++] = static_cast<char>(*p);
        } else {
            out[used++] = '%';
            out[used++] = kHex[*p >> 4];
            out[used++] = kHex[*p & 0x0F];
        }
    }
    out[used] = 0;
    return true;
}
