// A window's pixels on the headless screen, for tests that compare two ways
// of reaching the same picture.
#pragma once

#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/win32.h"

namespace testsupport {

// The screen's pixels of a window's client area, row by row.
inline std::vector<COLORREF> ClientPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    std::vector<COLORREF> pixels;
    pixels.reserve(size_t(client.right) * size_t(client.bottom));
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) pixels.push_back(headless::Pixel(window, x, y));
    return pixels;
}

// How many pixels differ; -1 when the two are not of one size.
inline int DifferingPixels(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    if (a.size() != b.size()) return -1;
    int differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return differ;
}

inline int DifferingPixels(HWND a, HWND b) { return DifferingPixels(ClientPixels(a), ClientPixels(b)); }

}  // namespace testsupport
