// Accent- and case-insensitive matching of the search box's text against folder names.
#pragma once

#include "catalogue/catalogue.h"

// Folds one UTF-16 unit: ASCII capitals to small letters, accented Latin-1
// letters of Portuguese to their base letter; everything else unchanged.
WCHAR FoldForSearch(WCHAR c);

// True when the folded query occurs in the folded name; an empty query matches all.
bool FolderMatches(const WCHAR* query, const FolderEntry& entry);
