// The start-up thread that prepares fonts, and waiting for it.
#include "platform/gdi/font_warm_up.h"

#include <malloc.h>

#include <thread>

#include "platform/gdi/fonts.h"
#include "platform/gdi/recorded_texts.h"

namespace platform::gdi {
namespace {

// Never destroyed: a joinable std::thread ends the process when destroyed,
// and FinishFontWarmUp has joined it by then on every path anyway.
std::thread* g_warmUp = nullptr;
thread_local bool t_onWarmUp = false;
// Left until the first picture is out, the record standing in until then.
bool g_deferred = false;

}  // namespace

void StartFontWarmUp() {
    if (g_warmUp) return;
    // One heap for both threads: a second malloc arena for the warm-up would
    // stay mostly empty and still count towards the program's memory.
    mallopt(M_ARENA_MAX, 1);
    g_warmUp = new std::thread([] {
        t_onWarmUp = true;
        PrepareInterfaceFaces();
    });
}

void PrepareFontsForStart() {
    if (BeginRecordingTexts()) {
        g_deferred = true;
        return;
    }
    StartFontWarmUp();
}

void RequireFonts() {
    if (g_deferred && !t_onWarmUp) {
        g_deferred = false;
        StartFontWarmUp();
    }
    FinishFontWarmUp();
}

void FirstPictureShown() {
    bool deferred = g_deferred;
    EndRecordingTexts(!deferred);
    if (deferred) {
        g_deferred = false;
        StartFontWarmUp();
    }
}

void FinishFontWarmUp() {
    if (t_onWarmUp || !g_warmUp || !g_warmUp->joinable()) return;
    g_warmUp->join();
}

}  // namespace platform::gdi
