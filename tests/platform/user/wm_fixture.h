// A headless screen per test, and windows whose procedure records the
// messages it gets, so tests can check message order.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/win32.h"

namespace wmtest {

struct Recorded {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// Everything the recording procedure saw, in order.
std::vector<Recorded>& Log();
// Messages of interest only (the log minus noise such as WM_SETCURSOR).
std::vector<UINT> Messages(HWND hwnd = nullptr);
std::vector<UINT> MessagesIn(HWND hwnd, const std::vector<UINT>& wanted);
int Count(HWND hwnd, UINT msg);

// A per-window handler consulted before DefWindowProcW; return true and set
// result to handle the message.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT* result)>;
void SetHandler(HWND hwnd, Handler handler);
// A handler for windows not yet created (creation messages).
void SetNextHandler(Handler handler);

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Registers a recording class once per name and returns the name.
LPCWSTR RecordingClass(const std::u16string& name, UINT style = 0, HBRUSH brush = nullptr);

// Common windows.
HWND MakeTopLevel(int width = 400, int height = 300, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                  LPCWSTR cls = nullptr);
HWND MakeChild(HWND parent, int x, int y, int width, int height, DWORD style = WS_VISIBLE, int id = 0,
               LPCWSTR cls = nullptr, DWORD exStyle = 0);

class WmTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

const char* MessageName(UINT msg);

}  // namespace wmtest
