// Icons and cursors as the program and the SDL backend see them, and the icon
// group that zumbalo_res builds into every executable.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <vector>

#include "platform/resources/resources.h"
#include "platform/win32.h"

namespace {

using namespace platform::resources;

// Checks that icon and cursor handles are shared, differ by kind, and lead back to the images or
// the standard number behind them. Tests register small icon groups, load them with the made-up
// instance from Program(), and look behind the handles with IconImagesOf and StandardIdOf; a null
// instance asks for the system's own resources instead. Registered groups are not removed here, so
// the tests use separate numbers, 7 and 8, while group 1 belongs to the executable itself. The
// last test decodes that group with cairo through ReadBytes.
HINSTANCE Program() { return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(0x400000)); }

// These bytes form no PNG. The tests that register them look only at handles and counts and decode
// nothing.
const unsigned char kFakePng[] = {1, 2, 3};

TEST(LoadIconWTest, FindsRegisteredGroupsAndStandardIconsOnly) {
    RegisterIconGroup(7, {IconImage{16, kFakePng, sizeof kFakePng}, IconImage{32, kFakePng, sizeof kFakePng}});

    HICON group = LoadIconW(Program(), MAKEINTRESOURCEW(7));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(LoadIconW(Program(), MAKEINTRESOURCEW(7)), group) << "a shared handle, the same every time";
    ASSERT_NE(IconImagesOf(group), nullptr);
    EXPECT_EQ(IconImagesOf(group)->size(), 2u);
    // Zero marks a handle that is not a standard one.
    EXPECT_EQ(StandardIdOf(group), 0);

    struct Case {
        const char* name;
        HINSTANCE instance;
        LPCWSTR resource;
    };
    // The instance and the number are looked up together: 7 exists for the program but not for the
    // system, and 32600 is requested from the system without being a standard icon.
    const Case missing[] = {
        {"unregistered group", Program(), MAKEINTRESOURCEW(9)},
        {"a group asked of the system", nullptr, MAKEINTRESOURCEW(7)},
        {"a named resource", Program(), u"ZUMBALO"},
        {"no name", Program(), nullptr},
        {"not a standard icon", nullptr, MAKEINTRESOURCEW(32600)},
    };
    for (const Case& c : missing) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadIconW(c.instance, c.resource), nullptr);
    }

    HICON application = LoadIconW(nullptr, IDI_APPLICATION);
    HICON warning = LoadIconW(nullptr, IDI_WARNING);
    HICON information = LoadIconW(nullptr, IDI_INFORMATION);
    for (HICON standard : {application, warning, information}) {
        ASSERT_NE(standard, nullptr);
        EXPECT_EQ(IconImagesOf(standard), nullptr) << "the layer draws standard icons itself";
    }
    // Handles must differ between standard icons, or the number could not be recovered from the
    // handle.
    EXPECT_NE(application, warning);
    EXPECT_NE(warning, information);
    EXPECT_EQ(StandardIdOf(warning), 32515);
}

TEST(LoadCursorWTest, GivesOneSharedHandlePerStandardCursor) {
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(beam, nullptr);
    EXPECT_NE(arrow, beam);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), arrow);
    // IDC_ARROW and IDI_APPLICATION are both 32512, yet one is a cursor and the other an icon.
    EXPECT_NE(LoadIconW(nullptr, IDI_APPLICATION), arrow);
    EXPECT_EQ(StandardIdOf(beam), 32513);
    EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(32600)), nullptr);
    EXPECT_EQ(LoadCursorW(Program(), IDC_ARROW), nullptr) << "the program has no cursor resources";
}

TEST(SetCursorTest, ReturnsThePreviousCursorAndTellsTheBackendOfEachChange) {
    // Puts the current cursor into a known state before the listener is attached, so the first
    // SetCursor below returns null and this reset is not recorded.
    SetCursor(nullptr);
    std::vector<int> shown;
    // The listener holds a reference to the local vector and so must be removed before the test
    // returns. The checks in between are EXPECT rather than ASSERT, so a failed one still reaches
    // the removal.
    SetCursorListener([&](int id) { shown.push_back(id); });
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    RegisterIconGroup(8, {IconImage{16, kFakePng, sizeof kFakePng}});
    HICON icon = LoadIconW(Program(), MAKEINTRESOURCEW(8));

    // Each call returns what the call before it set, including the repeated hand and the icon used
    // as a cursor. Five calls lead to four announcements, because the second hand changes nothing.
    EXPECT_EQ(SetCursor(arrow), nullptr);
    EXPECT_EQ(SetCursor(hand), arrow);
    EXPECT_EQ(SetCursor(hand), hand);
    EXPECT_EQ(SetCursor(icon), hand);
    EXPECT_EQ(SetCursor(nullptr), icon);
    SetCursorListener(nullptr);

    // An unchanged cursor is not announced again; an icon shows as the arrow; NULL hides.
    EXPECT_EQ(shown, (std::vector<int>{32512, 32649, 32512, 0}));
}

// Feeds cairo's PNG reader from memory. The closure is a pair of read position and bytes left, and
// both move with each call, so successive calls continue where the last one stopped.
cairo_status_t ReadBytes(void* closure, unsigned char* out, unsigned int length) {
    auto* cursor = static_cast<std::pair<const unsigned char*, size_t>*>(closure);
    // Cairo expects the full length or an error, so a request beyond the remaining bytes is
    // refused instead of partly filled.
    if (length > cursor->second) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, cursor->first, length);
    cursor->first += length;
    cursor->second -= length;
    return CAIRO_STATUS_SUCCESS;
}

TEST(ProgramIconTest, GroupOneHoldsSevenSquarePngsFrom16To256WithAlpha) {
    const std::vector<IconImage>* group = FindIconGroup(1);
    ASSERT_NE(group, nullptr) << "zumbalo_res registers icon group 1 before main";
    std::vector<int> sizes;
    for (const IconImage& image : *group) {
        SCOPED_TRACE(image.size);
        sizes.push_back(image.size);
        std::pair<const unsigned char*, size_t> cursor{image.png, image.length};
        cairo_surface_t* png = cairo_image_surface_create_from_png_stream(ReadBytes, &cursor);
        // Cairo reports a failed decode through an error surface rather than a null pointer, so
        // the status must be checked before the size and pixels are read.
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(png), image.size);
        EXPECT_EQ(cairo_image_surface_get_height(png), image.size);
        // Cairo loads a PNG without alpha as RGB24, so this format shows that the file carries an
        // alpha channel.
        EXPECT_EQ(cairo_image_surface_get_format(png), CAIRO_FORMAT_ARGB32) << "32-bit images";
        // The tile has rounded corners: the very corner is transparent, the middle is not.
        cairo_surface_flush(png);
        auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png));
        // The stride is in bytes, while the pixels are addressed as 32-bit values. Dividing by 4
        // gives the step from row to row, which need not equal the width.
        int stride = cairo_image_surface_get_stride(png) / 4;
        // ARGB32 keeps alpha in the top eight bits of each native 32-bit value.
        EXPECT_EQ(pixels[0] >> 24, 0u);
        // For the 16-pixel image this is row 8, column 8.
        EXPECT_EQ(pixels[(image.size / 2) * stride + image.size / 2] >> 24, 255u);
        cairo_surface_destroy(png);
    }
    // The comparison covers the order of the group too, from smallest to largest.
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

}  // namespace
