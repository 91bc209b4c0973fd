// The link opener ShellExecuteW uses: GIO unless replaced.
#include "platform/shell/link_opener.h"

#include "platform/shell/gio_open.h"

namespace platform::shell {
namespace {

LinkOpener& Replacement() {
    static auto* opener = new LinkOpener();
    return *opener;
}

}  // namespace

void SetLinkOpener(LinkOpener opener) { Replacement() = std::move(opener); }

int OpenLink(const std::u16string& link) {
    const LinkOpener& replacement = Replacement();
    return replacement ? replacement(link) : OpenLinkWithGio(link);
}

}  // namespace platform::shell
