// Closed figures and lines with GDI's pixel geometry: right and bottom edges
// excluded, the pen's outline on the figure's own border, the brush inside,
// the null pen and null brush, and lines that leave out their last pixel.
#include "surface_fixture.h"

namespace {

// Three distinct colours let a test tell from one pixel whether the paper, the brush or the pen is
// there.
const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kFill = RGB(200, 30, 30);
const COLORREF kLine = RGB(20, 20, 180);

class ShapeTest : public SurfaceTest {
protected:
    // The surface has to be open before Select, which puts the objects into dc_.
    void SetUp() override {
        SurfaceTest::SetUp();
        Open(220, 140);
        brush_ = CreateSolidBrush(kFill);
        pen_ = CreatePen(PS_SOLID, 1, kLine);
        Select();
    }
    // Brush and pen are deleted last, after the base class has finished, since GDI objects should
    // not be deleted while a DC still has them selected.
    void TearDown() override {
        SurfaceTest::TearDown();
        DeleteObject(brush_);
        DeleteObject(pen_);
    }
    void Select() {
        SelectObject(dc_, brush_);
        SelectObject(dc_, pen_);
    }
    // Gives the next figure blank paper. Open alone leaves the default pen and brush in the DC, so
    // the fixture's own are selected again, and a test that wants a null pen or brush must select
    // it after this call.
    void Reopen() {
        Open(220, 140);
        Select();
    }
    // True when the ink is mirror-symmetric inside [left, right) x [top, bottom).
    bool Symmetric(int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                COLORREF c = At(x, y);
                // The right and bottom bounds are exclusive, hence the 1 taken off: between 4 and
                // 186, column 4 is compared with column 185. Colours are compared exactly, so an
                // outline facing a fill counts as asymmetric too.
                if (c != At(right - 1 - (x - left), y) || c != At(x, bottom - 1 - (y - top))) return false;
            }
        }
        return true;
    }

    HBRUSH brush_ = nullptr;
    HPEN pen_ = nullptr;
};

}  // namespace

TEST_F(ShapeTest, TileBodyRoundRectEdgesAndCorners) {
    // A tile body as the folder panel draws it: 190 x 118 tile, body inset by 4.
    RoundRect(dc_, 4, 16, 186, 114, 12, 12);
    struct Probe {
        const char* where;
        int x, y;
        COLORREF expected;
    } probes[] = {
        {"top edge", 95, 16, kLine},         {"bottom edge", 95, 113, kLine},
        {"left edge", 4, 65, kLine},         {"right edge", 185, 65, kLine},
        {"inside top", 95, 17, kFill},       {"inside left", 5, 65, kFill},
        {"inside bottom right", 180, 110, kFill},
        {"right is exclusive", 186, 65, kPaper}, {"bottom is exclusive", 95, 114, kPaper},
        {"above", 95, 15, kPaper},           {"left of it", 3, 65, kPaper},
        {"top-left corner", 4, 16, kPaper},  {"top-right corner", 185, 16, kPaper},
        {"bottom-left corner", 4, 113, kPaper}, {"bottom-right corner", 185, 113, kPaper},
        {"next to the corner", 5, 17, kPaper},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.where);
        EXPECT_EQ(At(p.x, p.y), p.expected) << Hex(At(p.x, p.y));
    }
    // The box is exclusive on the right and bottom like the call's own arguments: the last inked
    // column is 185 and the box says 186.
    RECT ink = InkBox(kPaper);
    EXPECT_EQ(ink.left, 4);
    EXPECT_EQ(ink.top, 16);
    EXPECT_EQ(ink.right, 186);
    EXPECT_EQ(ink.bottom, 114);
    EXPECT_TRUE(Symmetric(4, 16, 186, 114));
}

TEST_F(ShapeTest, RoundedFiguresFillTheirBoxExactlyAndSymmetrically) {
    struct Case {
        const char* name;
        RECT box;
        int cornerW, cornerH;  // -1: Ellipse
    } cases[] = {
        {"service pill", {2, 2, 168, 36}, 18, 18},
        {"tab", {4, 6, 85, 30}, 8, 8},
        {"wide corners", {10, 10, 60, 30}, 40, 12},
        {"corner larger than the box", {10, 10, 30, 20}, 100, 100},
        {"ellipse", {5, 5, 45, 25}, -1, -1},
        {"odd ellipse", {5, 5, 18, 12}, -1, -1},
        {"square corners", {0, 0, 9, 9}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // InkBox and Count look at the whole surface, so ink left from the previous case would
        // spoil both.
        Reopen();
        if (c.cornerW < 0) {
            Ellipse(dc_, c.box.left, c.box.top, c.box.right, c.box.bottom);
        } else {
            RoundRect(dc_, c.box.left, c.box.top, c.box.right, c.box.bottom, c.cornerW, c.cornerH);
        }
        RECT ink = InkBox(kPaper);
        EXPECT_TRUE(EqualRect(&ink, &c.box)) << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom;
        EXPECT_TRUE(Symmetric(c.box.left, c.box.top, c.box.right, c.box.bottom));
        // Every row of the figure starts and ends with the pen.
        for (int y = c.box.top; y < c.box.bottom; ++y) {
            // Walks in from the left over the paper outside a rounded corner. A row without ink
            // runs to the right edge and fails the assertion below. The row's right end needs no
            // walk of its own, because the symmetry check has already compared it with the left.
            int x = c.box.left;
            while (x < c.box.right && At(x, y) == kPaper) ++x;
            ASSERT_LT(x, c.box.right);
            EXPECT_EQ(At(x, y), kLine) << "row " << y;
        }
        EXPECT_GT(Count(kFill, 0, 0, 220, 140), 0);
    }
}

TEST_F(ShapeTest, NullPenMakesTheFigureOnePixelSmallerAndAllBrush) {
    SelectObject(dc_, GetStockObject(NULL_PEN));
    Rectangle(dc_, 10, 10, 20, 15);
    // The box of 10 x 5 shrinks to 9 x 4, so the last painted pixel is at 18, 13 and nothing is
    // left for the pen colour.
    EXPECT_EQ(Count(kFill, 0, 0, 220, 140), 9 * 4);
    EXPECT_EQ(At(10, 10), kFill);
    EXPECT_EQ(At(18, 13), kFill);
    EXPECT_EQ(At(19, 13), kPaper);
    EXPECT_EQ(At(18, 14), kPaper);
    EXPECT_EQ(Count(kLine, 0, 0, 220, 140), 0);

    Reopen();
    // Reopen has put the one-pixel pen back, so the null pen must be selected again.
    SelectObject(dc_, GetStockObject(NULL_PEN));
    RoundRect(dc_, 0, 0, 41, 21, 10, 10);
    RECT ink = InkBox(kPaper);
    EXPECT_EQ(ink.right, 40);
    EXPECT_EQ(ink.bottom, 20);
}

// The folder shapes are filled and outlined in one colour. With a one-pixel
// pen the outline is the figure's own border, so the shape covers exactly
// what the null pen's shape one pixel larger each way covers, corners and all.
TEST_F(ShapeTest, FilledAndOutlinedInOneColourCoversTheWholeFigure) {
    const struct {
        const char* name;
        RECT box;
        int cornerW, cornerH;
    } cases[] = {
        {"tile body", {4, 16, 186, 114}, 12, 12},
        {"wide corners", {10, 10, 60, 30}, 40, 12},
        {"ellipse", {5, 5, 45, 25}, 40, 20},
        {"two rows", {3, 3, 50, 5}, 10, 10},
    };
    // The brush takes the pen's colour, so outline and fill cannot be told apart and the
    // comparison is about the covered area alone.
    HBRUSH brush = CreateSolidBrush(kLine);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen();
        SelectObject(dc_, brush);
        RoundRect(dc_, c.box.left, c.box.top, c.box.right, c.box.bottom, c.cornerW, c.cornerH);
        // Keeps the outlined picture row by row, so that pixel x, y is found at y * 220 + x after
        // the surface has been replaced.
        std::vector<COLORREF> outlined;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 220; ++x) outlined.push_back(At(x, y));
        Reopen();
        SelectObject(dc_, brush);
        SelectObject(dc_, GetStockObject(NULL_PEN));
        // The extra pixel on the right and bottom makes up for the one the null pen takes away;
        // without it the two figures would differ in size.
        RoundRect(dc_, c.box.left, c.box.top, c.box.right + 1, c.box.bottom + 1, c.cornerW, c.cornerH);
        int wrong = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 220; ++x)
                if (At(x, y) != outlined[size_t(y * 220 + x)] && ++wrong <= 3) ADD_FAILURE() << "at " << x << "," << y;
        // The loop counts the differing pixels in full but reports only the first three, which
        // keeps a badly wrong figure from flooding the output.
        EXPECT_EQ(wrong, 0);
        // Two blank surfaces would match as well, so this makes sure that something was drawn.
        EXPECT_GT(Count(kLine, 0, 0, 220, 140), 0);
    }
    DeleteObject(brush);
}

TEST_F(ShapeTest, NullBrushLeavesTheInsideAlone) {
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    Rectangle(dc_, 10, 10, 20, 15);
    // The outline of a 10 x 5 box has two rows of 10 and, between them, two columns of 3, which
    // makes 26 pixels. The 8 x 3 inside keeps the paper colour.
    EXPECT_EQ(Count(kLine, 0, 0, 220, 140), 2 * 10 + 2 * 3);
    EXPECT_EQ(Count(kPaper, 11, 11, 19, 14), 8 * 3);
    Reopen();
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    RoundRect(dc_, 10, 10, 60, 40, 12, 12);
    EXPECT_EQ(Count(kFill, 0, 0, 220, 140), 0);
    EXPECT_EQ(At(35, 25), kPaper);
    EXPECT_EQ(At(35, 10), kLine);
}

TEST_F(ShapeTest, DefaultPenAndBrushAreBlackAndWhite) {
    // Opens directly, not through Reopen, so that the DC keeps its default objects. The red
    // background makes the white inside of the rectangle visible.
    Open(30, 30, kFill);
    Rectangle(dc_, 5, 5, 15, 15);
    EXPECT_EQ(At(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(At(14, 14), RGB(0, 0, 0));
    EXPECT_EQ(At(10, 10), kPaper);
    EXPECT_EQ(At(15, 15), kFill);
}

TEST_F(ShapeTest, FolderTabRightEdgeOnATileAtZero) {
    // The tab's rectangle runs to 190 * 45 / 100 = 85, exclusive.
    RoundRect(dc_, 4, 6, 85, 30, 8, 8);
    EXPECT_EQ(At(84, 15), kLine);
    EXPECT_EQ(At(85, 15), kPaper);
}

TEST_F(ShapeTest, LinesLeaveOutTheirLastPixel) {
    struct Case {
        const char* name;
        POINT from, to;
        // The expected count is the longer of the horizontal and vertical distances, since the end
        // pixel is left out: 30 across and 7 down gives 30.
        int pixels;
    } cases[] = {
        {"horizontal", {10, 10}, {20, 10}, 10},
        {"vertical up", {10, 30}, {10, 20}, 10},
        {"diagonal", {10, 10}, {15, 15}, 5},
        {"shallow", {0, 0}, {30, 7}, 30},
        {"zero length", {5, 5}, {5, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen();
        MoveToEx(dc_, c.from.x, c.from.y, nullptr);
        LineTo(dc_, c.to.x, c.to.y);
        EXPECT_EQ(Count(kLine, 0, 0, 220, 140), c.pixels);
        EXPECT_EQ(At(c.to.x, c.to.y), kPaper) << "last pixel";
        // A line of zero length draws nothing, so it has no first pixel to check.
        if (c.pixels) {
            EXPECT_EQ(At(c.from.x, c.from.y), kLine) << "first pixel";
        }
    }
    // LineTo moves the current position, so a second segment continues from it.
    Reopen();
    MoveToEx(dc_, 0, 0, nullptr);
    LineTo(dc_, 10, 0);
    LineTo(dc_, 10, 10);
    EXPECT_EQ(At(10, 0), kLine);
    EXPECT_EQ(At(10, 10), kPaper);
    // The corner at 10, 0 is left out by the first segment and drawn as the start of the second,
    // so two lines of 10 give 20 pixels with no gap or overlap.
    EXPECT_EQ(Count(kLine, 0, 0, 220, 140), 20);
}

TEST_F(ShapeTest, DottedPenLeavesGapsFilledOnlyInOpaqueMode) {
    HPEN dotted = CreatePen(PS_DOT, 1, kLine);
    SelectObject(dc_, dotted);
    SetBkColor(dc_, RGB(0, 255, 0));
    SetBkMode(dc_, TRANSPARENT);
    MoveToEx(dc_, 0, 5, nullptr);
    LineTo(dc_, 60, 5);
    // The bounds are loose because the test does not fix the length of the dots; it asks only for
    // a real mix of dots and gaps. The count is kept to compare with the opaque line, whose dots
    // must be as many, with its gaps in the background colour.
    int dots = Count(kLine, 0, 5, 60, 6);
    EXPECT_GT(dots, 10);
    EXPECT_LT(dots, 50);
    EXPECT_EQ(Count(kPaper, 0, 5, 60, 6), 60 - dots);
    SetBkMode(dc_, OPAQUE);
    MoveToEx(dc_, 0, 8, nullptr);
    LineTo(dc_, 60, 8);
    EXPECT_EQ(Count(kLine, 0, 8, 60, 9), dots);
    EXPECT_EQ(Count(RGB(0, 255, 0), 0, 8, 60, 9), 60 - dots);
    SelectObject(dc_, pen_);
    DeleteObject(dotted);
}

TEST_F(ShapeTest, PolygonIsFilledAndOutlined) {
    POINT square[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    Polygon(dc_, square, 4);
    EXPECT_EQ(At(20, 20), kFill);
    EXPECT_EQ(At(10, 10), kLine);
    // Polygon's points lie on the outline itself, so 30, 30 is drawn, whereas Rectangle with the
    // same numbers would end at 29.
    EXPECT_EQ(At(30, 30), kLine) << "a closed outline includes every corner";
    EXPECT_EQ(At(20, 30), kLine);
    EXPECT_EQ(At(31, 20), kPaper);
    // A triangle's fill stays inside its edges.
    Reopen();
    SelectObject(dc_, GetStockObject(NULL_PEN));
    POINT triangle[] = {{0, 0}, {40, 0}, {0, 40}};
    Polygon(dc_, triangle, 3);
    EXPECT_EQ(At(1, 1), kFill);
    EXPECT_EQ(At(30, 30), kPaper);
    // The sloping edge runs along x + y = 40. The point 21, 21 adds up to 42, so it lies just
    // outside and shows a fill that spills over by little.
    EXPECT_EQ(At(21, 21), kPaper);
    // A single point makes no figure, and the call has to report failure.
    EXPECT_FALSE(Polygon(dc_, triangle, 1));
}
