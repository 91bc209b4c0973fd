/*
 * Starts the whole application under a one-step script that saves the screen and the "Zumbalo"
 * window as PNGs.
 */
#include "wm_fixture.h"
namespace wmtest { namespace {
class Dbg : public WmTest {};
TEST_F(Dbg, App) {
  headless::SetScript({[] {
      HWND main = headless::FindWindowByTitle(u"Zumbalo");
      headless::SaveScreenPng("/tmp/shot_screen.png");
      headless::SaveWindowPng(main, "/tmp/shot_main.png");
  }});
  RunApplication(nullptr, nullptr, nullptr, SW_SHOWDEFAULT);
}
}}
