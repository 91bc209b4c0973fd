// Percent-encoding of UTF-8 text for the path or query of a link.
#pragma once

#include <stddef.h>

// Writes `text` into `out` with every byte other than the unreserved
// characters of a URI (A-Z a-z 0-9 - . _ ~) as %XX in upper-case hex, so a
// space, "&", "/" and each byte of a non-ASCII character are all escaped.
// Returns false, leaving `out` empty, when the result and its terminator do
// not fit in `size` bytes: a cut escape would name something else.
bool PercentEncode(const char* text, char* out, size_t size);
