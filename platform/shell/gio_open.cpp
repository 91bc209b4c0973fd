// The GIO link opener behind ShellExecuteW on a real desktop.
//
// GIO answers "who handles this scheme" from the desktop's own registrations
// (x-scheme-handler/<scheme> in the desktop files and mimeapps.list), which is
// the Linux counterpart of the Windows URL association. The lookup happens
// first so that "nobody handles spotify:" can be told apart from "the handler
// failed to start": the program offers the browser in the first case.
#include "platform/shell/gio_open.h"

#include <gio/gio.h>

#include "platform/kernel/own_environment.h"
#include "platform/win32/shell.h"

namespace platform::shell {

namespace {

constexpr int kLaunched = 42;

bool IsSchemeChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'+' ||
           c == u'-' || c == u'.';
}

bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// UTF-16 to UTF-8; empty when the text holds a lone surrogate.
std::string ToUtf8(const std::u16string& text) {
    glong written = 0;
    gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()), static_cast<glong>(text.size()),
                                  nullptr, &written, nullptr);
    if (utf8 == nullptr) return {};
    std::string result(utf8, static_cast<size_t>(written));
    g_free(utf8);
    return result;
}

bool HasHandlerFor(const std::string& scheme) {
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme.c_str());
    if (handler == nullptr) return false;
    g_object_unref(handler);
    return true;
}

// The handler gets the environment the program was started with, without
// what the program set for its own libraries.
GAppLaunchContext* LaunchContext() {
    GAppLaunchContext* context = g_app_launch_context_new();
    for (const std::string& name : kernel::VariablesSetForThisProcessOnly())
        g_app_launch_context_unsetenv(context, name.c_str());
    return context;
}

}  // namespace

std::string LinkScheme(const std::u16string& link) {
    if (link.empty() || !IsLetter(link[0])) return {};
    size_t colon = 1;
    while (colon < link.size() && IsSchemeChar(link[colon])) ++colon;
    if (colon >= link.size() || link[colon] != u':') return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) scheme += static_cast<char>(g_ascii_tolower(static_cast<char>(link[i])));
    return scheme;
}

int OpenLinkWithGio(const std::u16string& link) {
    std::string scheme = LinkScheme(link);
    if (scheme.empty()) return SE_ERR_FNF;
    // An embedded NUL would silently shorten the link GIO sees.
    if (link.find(u'\0') != std::u16string::npos) return SE_ERR_FNF;
    std::string uri = ToUtf8(link);
    if (uri.empty()) return SE_ERR_FNF;
    if (!HasHandlerFor(scheme)) return SE_ERR_NOASSOC;

    GError* error = nullptr;
    GAppLaunchContext* context = LaunchContext();
    gboolean started = g_app_info_launch_default_for_uri(uri.c_str(), context, &error);
    g_object_unref(context);
    if (error != nullptr) g_error_free(error);
    return started ? kLaunched : SE_ERR_FNF;
}

}  // namespace platform::shell
