// ShellExecuteW: the program's one way of opening anything.
//
// Only the "open" verb (or no verb, which means the default, "open") is
// supported; the link goes to the shell's link opener, which is GIO on a real
// desktop and a recorder in tests. The result keeps the
// 16-bit era convention Windows still uses: a value above 32 is success.
//
// The program opens only https and spotify links, so nothing else is handed
// on: should a file: or javascript: link (or a bare path) ever reach here, it
// is refused before the desktop sees it. A text without a scheme names a file,
// which Windows would answer with ERROR_FILE_NOT_FOUND as the layer opens no
// files; any other scheme has no handler here, which Windows answers with
// SE_ERR_NOASSOC.
#include "platform/shell/gio_open.h"
#include "platform/shell/link_opener.h"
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

// 0 when the link may go to the desktop, else ShellExecuteW's error for it.
int RefusalOf(const std::u16string& link) {
    const std::string scheme = platform::shell::LinkScheme(link);
    if (scheme.empty()) return ERROR_FILE_NOT_FOUND;
    return scheme == "https" || scheme == "spotify" ? 0 : SE_ERR_NOASSOC;
}

HINSTANCE AsResult(int code) { return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(code)); }

}  // namespace

HINSTANCE WINAPI ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, int) {
    if (file == nullptr || file[0] == 0) return AsResult(ERROR_FILE_NOT_FOUND);
    if (!IsOpenVerb(verb)) return AsResult(SE_ERR_NOASSOC);
    const std::u16string link(file);
    if (const int refusal = RefusalOf(link)) return AsResult(refusal);
    return AsResult(platform::shell::OpenLink(link));
}
