// Paints a sheet of the program's fonts, texts and shapes on its dark window
// colour and writes it as gdi_sample_sheet.png into the build directory, for a
// person to look at; the assertions only check that each part left ink.
#include <string>

#include "surface_fixture.h"

namespace {

// The final ink checks count pixels of exactly kWindow and kPanel as blank, so text must not be
// drawn in either colour.
const COLORREF kWindow = RGB(23, 19, 34);
const COLORREF kPanel = RGB(27, 23, 38);
const COLORREF kSubtle = RGB(201, 194, 217);
const COLORREF kWhite = RGB(255, 255, 255);

// A positive height asks GDI for a cell height, where a negative one would mean the character
// height. The caller owns the font and has to delete it.
HFONT MakeFont(int height, int weight) {
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0,
                       u"Segoe UI");
}

// The rectangle is taken by value, so DrawTextW can work on it without changing the caller's. The
// font and colour stay set in the DC afterwards, and the background mode is whatever the caller
// chose.
void Text(HDC dc, HFONT font, COLORREF colour, const char16_t* text, RECT r, UINT format) {
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    DrawTextW(dc, text, -1, &r, format);
}

// Pen and brush share one colour, so the pill shows no separate border. The shape is inset by 2 on
// each side: a rectangle of 16, 86, 186, 124 gives a pill from 18, 88 to 184, 122. The name is
// centred in the full rectangle, which has the same centre.
void Pill(HDC dc, RECT r, COLORREF colour, HFONT font, const char16_t* name) {
    HBRUSH brush = CreateSolidBrush(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    RoundRect(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, 18, 18);
    // The old objects go back first because a brush or pen must not be deleted while it is
    // selected into a DC.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    Text(dc, font, kWhite, name, r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void Tile(HDC dc, int left, int top, COLORREF colour, const char16_t* name, const char16_t* label, HFONT nameFont,
          HFONT labelFont) {
    // A tile takes 190 x 118 pixels from its top-left corner. The caller's step of 200 between
    // tiles therefore leaves a gap of 10.
    RECT item{left, top, left + 190, top + 118};
    HBRUSH panel = CreateSolidBrush(kPanel);
    FillRect(dc, &item, panel);
    // FillRect is handed the brush directly and it is not selected into the DC, so it can be
    // deleted at once.
    DeleteObject(panel);
    // The tab is 45 per cent of the tile's width: 190 * 45 / 100 is 85 in whole numbers, so it
    // ends at left + 85.
    RECT tab{item.left + 4, item.top + 6, item.left + 190 * 45 / 100, item.top + 22};
    RECT body{item.left + 4, item.top + 16, item.right - 4, item.bottom - 4};
    HBRUSH brush = CreateSolidBrush(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // The tab is drawn 8 pixels past its rectangle, down to top + 30, while the body starts at top
    // + 16. The body, painted second in the same colour, covers the tab's rounded lower corners,
    // so the two read as one folder.
    RoundRect(dc, tab.left, tab.top, tab.right, tab.bottom + 8, 8, 8);
    RoundRect(dc, body.left, body.top, body.right, body.bottom, 12, 12);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    // The name starts 26 below the body's top and the label's box ends at 24, so the two cannot
    // overlap. Long names wrap, and DT_NOPREFIX keeps the ampersand in a name such as "Piseiro &
    // Pisadinha" from being taken as a mnemonic mark.
    Text(dc, nameFont, kWhite, name, RECT{body.left + 12, body.top + 26, body.right - 12, body.bottom - 8},
         DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    Text(dc, labelFont, kWhite, label, RECT{body.left + 12, body.top + 6, body.right - 12, body.top + 24},
         DT_SINGLELINE | DT_CENTER | DT_NOPREFIX);
}

void ClassicButton(HDC dc, RECT r, HFONT font, const char16_t* caption) {
    // System colour brushes belong to the system, so this one is not deleted.
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    SetBkMode(dc, TRANSPARENT);
    // DT_NOPREFIX is left out here, so the ampersand in "&Sim" marks the mnemonic letter and is
    // not drawn itself.
    Text(dc, font, GetSysColor(COLOR_BTNTEXT), caption, r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void Shapes(HDC dc, int left, int top) {
    HBRUSH brush = CreateSolidBrush(RGB(45, 156, 219));
    HPEN pen = CreatePen(PS_SOLID, 1, kWhite);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Ellipse(dc, left, top, left + 60, top + 40);
    Rectangle(dc, left + 70, top, left + 130, top + 40);
    // The five points are joined in an order that makes the edges cross, so the polygon fill mode
    // decides whether the middle of the star is painted.
    POINT star[] = {{left + 170, top}, {left + 190, top + 40}, {left + 140, top + 14}, {left + 200, top + 14},
                    {left + 150, top + 40}};
    Polygon(dc, star, 5);
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(245, 194, 17));
    // This replaces the white pen without keeping the return value, because oldPen already holds
    // the one to restore. Once it is back, both pens can be deleted.
    SelectObject(dc, dotted);
    SetBkMode(dc, TRANSPARENT);
    MoveToEx(dc, left + 210, top, nullptr);
    LineTo(dc, left + 270, top + 40);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    DeleteObject(dotted);
    RECT dither{left + 280, top, left + 297, top + 40};
    platform::gdi::FillDither(dc, &dither, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNFACE));
    RECT sunken{left + 310, top, left + 420, top + 30};
    FillRect(dc, &sunken, GetSysColorBrush(COLOR_WINDOW));
    DrawEdge(dc, &sunken, EDGE_SUNKEN, BF_RECT);
    RECT focus{left + 314, top + 4, left + 416, top + 26};
    DrawFocusRect(dc, &focus);
}

}  // namespace

TEST_F(SurfaceTest, SampleSheetOfTheProgramsFontsAndShapes) {
    Open(1020, 560, kWindow);
    HFONT title = MakeFont(30, 700), body = MakeFont(16, 400), button = MakeFont(18, 600);
    HFONT tileName = MakeFont(19, 700), tileLabel = MakeFont(13, 600);
    int W = SurfaceWidth();
    // Text does not set the background mode, so it depends on this call. ClassicButton and Shapes
    // set the same mode, which keeps it in force for the footnote.
    SetBkMode(dc_, TRANSPARENT);
    Text(dc_, title, kWhite, u"🎧 Zumbalo", RECT{16, 12, W - 16, 50}, DT_SINGLELINE | DT_NOPREFIX);
    Text(dc_, body, kSubtle,
         u"35 pastas de repertório — clique numa pasta e escolha abrir no aplicativo ou no navegador.",
         RECT{16, 50, W - 16, 76}, DT_SINGLELINE | DT_NOPREFIX);
    Pill(dc_, RECT{16, 86, 186, 124}, RGB(29, 185, 84), button, u"Spotify");
    Pill(dc_, RECT{196, 86, 366, 124}, RGB(58, 52, 77), button, u"Deezer");
    Pill(dc_, RECT{376, 86, 546, 124}, RGB(58, 52, 77), button, u"YouTube Music");
    ClassicButton(dc_, RECT{16, 132, W - 16, 166}, body, u"Onde abrir as pastas: Perguntar sempre (clique para mudar)");

    // The panel has to be filled before the tiles and shapes that lie on it. Tiles end at 186 +
    // 118 = 304, the shapes and buttons run from 320 to 360, and the footnote starts at 440, below
    // the panel's end at 430.
    RECT panel{0, 176, W, 430};
    HBRUSH panelBrush = CreateSolidBrush(kPanel);
    FillRect(dc_, &panel, panelBrush);
    DeleteObject(panelBrush);
    Tile(dc_, 16, 186, RGB(232, 77, 111), u"Forró Novo", u"Spotify", tileName, tileLabel);
    Tile(dc_, 216, 186, RGB(242, 140, 40), u"Piseiro & Pisadinha", u"Spotify", tileName, tileLabel);
    Tile(dc_, 416, 186, RGB(245, 194, 17), u"Sertanejo Universitário das Antigas", u"Deezer", tileName, tileLabel);
    Tile(dc_, 616, 186, RGB(155, 81, 224), u"Modão de Viola", u"BÔNUS • Spotify", tileName, tileLabel);
    Text(dc_, button, kWhite, u"📁 Forró Novo", RECT{816, 186, W - 8, 220}, DT_SINGLELINE | DT_NOPREFIX);
    Text(dc_, button, kWhite, u"Sempre no aplicativo  ✓", RECT{816, 226, W - 8, 260}, DT_SINGLELINE | DT_NOPREFIX);
    Text(dc_, body, kWhite, u"Onde você quer abrir esta pasta?", RECT{816, 266, W - 8, 330}, DT_WORDBREAK);
    Shapes(dc_, 16, 320);
    ClassicButton(dc_, RECT{500, 320, 640, 360}, button, u"Cancelar");
    ClassicButton(dc_, RECT{650, 320, 790, 360}, body, u"&Sim");

    Text(dc_, body, kSubtle,
         u"As listas não são idênticas entre os serviços. YouTube Music: 50 faixas por pasta, playlists privadas "
         u"(precisa estar logado na sua conta). Sem Premium, há anúncios.",
         RECT{16, 440, 520, 530}, DT_WORDBREAK | DT_NOPREFIX);

    std::string path = std::string(GDI_SAMPLE_DIR) + "/gdi_sample_sheet.png";
    ASSERT_TRUE(platform::gdi::WritePng(surface_, RECT{0, 0, W, SurfaceHeight()}, path.c_str()));
    // The title's box is 284 x 38, or 10792 pixels. Fewer than 10692 of them may still have the
    // window colour, so more than 100 must carry ink; a few stray pixels do not pass.
    int area = (300 - 16) * (50 - 12);
    EXPECT_LT(Count(kWindow, 16, 12, 300, 50), area - 100) << "the title left no ink";
    area = (520 - 16) * (530 - 440);
    EXPECT_LT(Count(kPanel, 16, 440, 520, 530) + Count(kWindow, 16, 440, 520, 530), area - 100)
        << "the footnote left no ink";
    for (HFONT f : {title, body, button, tileName, tileLabel}) DeleteObject(f);
}
