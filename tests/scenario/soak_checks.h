// What the long random walk checks the program against, worked out without
// the program's own code: which tiles a service and a query show, and which
// links may ever reach the shell.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace scenario {

// The catalogue indices a service and a search text show, by the folding rules
// written out afresh (not FoldForSearch): ASCII capitals to small letters, the
// accented Latin-1 vowels, Ç and Ñ to their base letter, nothing else touched;
// only the first 127 units of the text count.
std::vector<int> ExpectedTiles(Service service, const std::u16string& query);

// A link with nothing in it a shell or a browser could take for more than a
// link: https with a plain host and a path of unreserved characters and
// percent escapes, or a spotify: playlist or search.
bool IsCleanLink(const std::u16string& link);

// Every link a folder may open: each catalogue web link and each Spotify
// application link.
std::set<std::u16string> CatalogueLinks();

}  // namespace scenario
