// The program's cache folder, and the variables the program sets for itself.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/kernel/cache_folder.h"
#include "platform/kernel/own_environment.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_directory.h"

namespace {

using testsupport::ScopedVariable;

TEST(ProgramCacheFolderTest, XdgCacheHomeFirstThenHomeOnlyAbsolutePaths) {
    struct Case {
        const char* name;
        const char* cache;
        const char* home;
        std::string folder;
    };
    // The table tells unset (null) from set but empty (""). An empty expected folder means there
    // is no usable base, so callers have to handle an empty path.
    const Case cases[] = {
        {"XDG_CACHE_HOME", "/c", "/h", "/c/zumbalo"},
        {"HOME's .cache without it", nullptr, "/h", "/h/.cache/zumbalo"},
        {"an empty XDG_CACHE_HOME is unset", "", "/h", "/h/.cache/zumbalo"},
        {"a relative XDG_CACHE_HOME is ignored", "c", "/h", "/h/.cache/zumbalo"},
        {"a relative HOME is no home", nullptr, "h", ""},
        {"neither", nullptr, nullptr, ""},
    };
    ScopedVariable cache("XDG_CACHE_HOME"), home("HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache.Set(c.cache);
        home.Set(c.home);
        EXPECT_EQ(platform::kernel::ProgramCacheFolder(), c.folder);
    }
}

// A file written into the folder reads back whole, or its first `most` bytes;
// the reads go in pieces of 64 KiB, so the sizes straddle them.
TEST(ProgramCacheFolderTest, AFileWrittenThereReadsBackUpToTheLimit) {
    testsupport::TempDirectory folder("zumbalo-cache-file");
    ASSERT_FALSE(folder.path().empty());
    ScopedVariable cache("XDG_CACHE_HOME");
    // The cache file calls take a bare name and find the folder through this variable, so pointing
    // it at the temporary directory keeps the test away from the real cache.
    cache.Set(folder.path().c_str());
    struct Case {
        // The expected length is the smaller of size and most: 200000 bytes with a limit of 100000
        // gives 100000, which ends inside the second 64 KiB piece.
        size_t size, most, read;
    } cases[] = {{0, 100, 0},          {10, 100, 10},       {10, 10, 10},         {10, 4, 4},
                 {65536, 65536, 65536}, {70000, 1 << 20, 70000}, {200000, 100000, 100000}, {200000, 200001, 200000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, at most " + std::to_string(c.most));
        std::string bytes;
        // The last term moves the letters on by one per 64 KiB, so byte 65536 is 'a' + 16 + 1 =
        // 'r'. A piece read twice or out of order would not match.
        for (size_t i = 0; i < c.size; ++i) bytes += static_cast<char>('a' + i % 26 + (i / 65536));
        ASSERT_TRUE(platform::kernel::ReplaceCacheFile("file", bytes));
        EXPECT_EQ(platform::kernel::ReadCacheFile("file", c.most), bytes.substr(0, c.read));
    }
    // A missing file reads as empty, just like a file of 0 bytes, so the result alone cannot tell
    // the two apart.
    EXPECT_EQ(platform::kernel::ReadCacheFile("missing", 100), "");
}

TEST(OwnEnvironmentTest, SetsOnlyWhatTheEnvironmentLacksAndRemembersItOnce) {
    using platform::kernel::SetForThisProcessOnly;
    using platform::kernel::VariablesSetForThisProcessOnly;
    ScopedVariable absent("ZUMBALO_TEST_ABSENT"), given("ZUMBALO_TEST_GIVEN"), empty("ZUMBALO_TEST_EMPTY");
    absent.Set(nullptr);
    given.Set("the user's");
    empty.Set("");

    SetForThisProcessOnly("ZUMBALO_TEST_ABSENT", "ours");
    SetForThisProcessOnly("ZUMBALO_TEST_GIVEN", "ours");
    SetForThisProcessOnly("ZUMBALO_TEST_EMPTY", "ours");
    // By now the variable exists, so the second call must neither change its value nor list its
    // name again.
    SetForThisProcessOnly("ZUMBALO_TEST_ABSENT", "ours again");

    EXPECT_STREQ(getenv("ZUMBALO_TEST_ABSENT"), "ours");
    EXPECT_STREQ(getenv("ZUMBALO_TEST_GIVEN"), "the user's");
    EXPECT_STREQ(getenv("ZUMBALO_TEST_EMPTY"), "") << "an empty value is still the user's choice";
    // The whole list is compared, so a name recorded earlier in this process would fail the test.
    EXPECT_EQ(VariablesSetForThisProcessOnly(), std::vector<std::string>{"ZUMBALO_TEST_ABSENT"});
}

}  // namespace
