// A small white image surface with a DC on it, for tests that paint and then
// read pixels back.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/gdi/surface_dc.h"
#include "platform/win32.h"

class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override { Open(64, 48); }
    void TearDown() override { Close(); }

    // Replaces the surface with a fresh one of the given size, filled with `paper`.
    void Open(int width, int height, COLORREF paper = RGB(255, 255, 255), POINT origin = {0, 0},
              const platform::Region* clip = nullptr) {
        Close();
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface_);
        cairo_set_source_rgb(cr, GetRValue(paper) / 255.0, GetGValue(paper) / 255.0, GetBValue(paper) / 255.0);
        cairo_paint(cr);
        cairo_destroy(cr);
        dc_ = platform::gdi::CreateSurfaceDC(surface_, origin, clip);
    }

    void Close() {
        if (dc_) platform::gdi::DeleteSurfaceDC(dc_);
        if (surface_) cairo_surface_destroy(surface_);
        dc_ = nullptr;
        surface_ = nullptr;
    }

    // The pixel at surface coordinates, read from the image itself (not through the DC).
    COLORREF At(int x, int y) {
        cairo_surface_flush(surface_);
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        int stride = cairo_image_surface_get_stride(surface_);
        uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

    int SurfaceWidth() const { return cairo_image_surface_get_width(surface_); }
    int SurfaceHeight() const { return cairo_image_surface_get_height(surface_); }

    // Counts pixels of one colour inside [left, right) x [top, bottom).
    int Count(COLORREF colour, int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += At(x, y) == colour;
        return n;
    }

    // The bounding box of pixels that differ from `paper`; empty if none.
    RECT InkBox(COLORREF paper = RGB(255, 255, 255)) {
        return InkBoxIn(RECT{0, 0, SurfaceWidth(), SurfaceHeight()}, paper);
    }
    RECT InkBoxIn(RECT area, COLORREF paper = RGB(255, 255, 255)) {
        RECT box{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (At(x, y) == paper) continue;
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
        if (box.right <= box.left) box = RECT{0, 0, 0, 0};
        return box;
    }

    cairo_surface_t* surface_ = nullptr;
    HDC dc_ = nullptr;
};

inline std::string Hex(COLORREF c) {
    char buffer[32];
    snprintf(buffer, sizeof buffer, "RGB(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return buffer;
}
