// The table of icon groups that the executable's generated resource code fills
// in at start-up, before main runs.
//
// Registration happens from static initialisers of other translation units, so
// the table is a function-local static: it exists by the time the first one
// registers, whatever the order of initialisation.
#include <map>

#include "platform/resources/resources.h"

namespace platform::resources {

namespace {

std::map<int, std::vector<IconImage>>& Groups() {
    static std::map<int, std::vector<IconImage>> groups;
    return groups;
}

}  // namespace

void RegisterIconGroup(int id, std::vector<IconImage> images) { Groups()[id] = std::move(images); }

const std::vector<IconImage>* FindIconGroup(int id) {
    auto found = Groups().find(id);
    return found == Groups().end() ? nullptr : &found->second;
}

}  // namespace platform::resources
