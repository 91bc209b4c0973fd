// ShellExecuteW: the program's one way of opening anything.
//
// Only the "open" verb (or no verb, which means the default, "open") is
// supported; the link goes to the active backend, which is the GIO opener on a
// real desktop and a recorder on the headless screen. The result keeps the
// 16-bit era convention Windows still uses: a value above 32 is success.
#include "platform/backend/backend.h"
#include "platform/win32.h"

namespace {

bool IsOpenVerb(LPCWSTR verb) {
    if (verb == nullptr) return true;
    static constexpr char16_t kOpen[] = u"open";
    for (size_t i = 0;; ++i) {
        char16_t c = verb[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');  // verbs ignore case
        if (c != kOpen[i]) return false;
        if (c == 0) return true;
    }
}

HINSTANCE AsResult(int code) { return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(code)); }

}  // namespace

HINSTANCE WINAPI ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, int) {
    if (file == nullptr || file[0] == 0) return AsResult(ERROR_FILE_NOT_FOUND);
    if (!IsOpenVerb(verb)) return AsResult(SE_ERR_NOASSOC);
    return AsResult(platform::CurrentBackend().OpenLink(std::u16string(file)));
}
