// Where Xlib may keep its compiled compose table: the program's cache folder,
// unless the user chose a place.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/backend/sdl/sdl_compose_cache.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_directory.h"

namespace {

namespace fs = std::filesystem;
using platform::sdl::ComposeCacheToOffer;
using platform::sdl::OfferComposeCache;

// Checks when a folder for Xlib's compose table is offered and what the offer leaves behind.
// ComposeCacheToOffer is tried with a table of inputs, while OfferComposeCache runs against real
// environment variables and folders. For the latter the fixture points HOME and XDG_CACHE_HOME
// into a temporary directory and clears XCOMPOSECACHE. The results are then read back from the
// environment and the disk.
TEST(ComposeCacheTest, OfferedOnlyWhenTheUserChoseNoPlace) {
    struct Case {
        const char* name;
        // Null means the variable is unset. An empty string still counts as the user's choice, so
        // nothing is offered for it.
        const char* named;
        bool homeCache;
        std::string programCache;
        // Empty when nothing is to be offered; otherwise the program's cache folder with /compose
        // added.
        std::string offered;
    };
    const Case cases[] = {
        {"nothing chosen", nullptr, false, "/c/zumbalo", "/c/zumbalo/compose"},
        {"XCOMPOSECACHE set", "/mine", false, "/c/zumbalo", ""},
        {"XCOMPOSECACHE set empty", "", false, "/c/zumbalo", ""},
        {"a ~/.compose-cache folder", nullptr, true, "/c/zumbalo", ""},
        {"no cache folder", nullptr, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComposeCacheToOffer(c.named, c.homeCache, c.programCache), c.offered);
    }
}

// A home of its own for each test; the variables are put back afterwards.
class ComposeCacheOffer : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body. With an empty home path, "cache" would be
        // a relative path and the tests would create folders in the working directory.
        ASSERT_FALSE(home_.path().empty());
        homeVariable_.Set(home_.path().c_str());
        cacheVariable_.Set((home_.path() / "cache").c_str());
        composeVariable_.Set(nullptr);
    }
    // The place expected from the variables above: the program's own folder within XDG_CACHE_HOME,
    // then compose.
    fs::path Folder() const { return home_.path() / "cache/zumbalo/compose"; }

    testsupport::ScopedVariable homeVariable_{"HOME"}, cacheVariable_{"XDG_CACHE_HOME"},
        composeVariable_{"XCOMPOSECACHE"};
    testsupport::TempDirectory home_{"zumbalo-compose"};
};

TEST_F(ComposeCacheOffer, MakesTheFolderForTheUserAloneAndNamesIt) {
    OfferComposeCache();
    ASSERT_NE(getenv("XCOMPOSECACHE"), nullptr);
    EXPECT_EQ(fs::path(getenv("XCOMPOSECACHE")), Folder());
    struct stat info {};
    ASSERT_EQ(stat(Folder().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask removes the file-type bits, leaving the permissions: everything for the owner,
    // nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(ComposeCacheOffer, AFolderLeftFromAnEarlierStartIsUsedAgain) {
    // The whole path exists before the offer, so finding the folder already there must not count
    // as a failure.
    fs::create_directories(Folder());
    OfferComposeCache();
    ASSERT_NE(getenv("XCOMPOSECACHE"), nullptr);
    EXPECT_EQ(fs::path(getenv("XCOMPOSECACHE")), Folder());
}

TEST_F(ComposeCacheOffer, TheUsersOwnChoiceStands) {
    setenv("XCOMPOSECACHE", "/somewhere/else", 1);
    OfferComposeCache();
    EXPECT_STREQ(getenv("XCOMPOSECACHE"), "/somewhere/else");
    // The variable has to be cleared again, or the second half would decline because of it and not
    // because of the ~/.compose-cache folder.
    unsetenv("XCOMPOSECACHE");
    fs::create_directories(home_.path() / ".compose-cache");
    OfferComposeCache();
    EXPECT_EQ(getenv("XCOMPOSECACHE"), nullptr) << "Xlib uses ~/.compose-cache by itself";
    // Neither call may create the program's folder, so the decision to decline has to come before
    // any folder is made.
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(ComposeCacheOffer, ACacheFolderThatCannotBeMadeOffersNothing) {
    // A file where the program's cache folder would go.
    fs::create_directories(home_.path() / "cache");
    // An ordinary file under this name makes it impossible to create a folder inside it, whatever
    // rights the user running the tests has.
    std::FILE* blocker = std::fopen((home_.path() / "cache/zumbalo").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    OfferComposeCache();
    // The variable must stay unset rather than name a place that does not exist.
    EXPECT_EQ(getenv("XCOMPOSECACHE"), nullptr);
}

}  // namespace
