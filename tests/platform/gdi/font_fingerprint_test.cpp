// The fingerprint a record of texts is kept with: it holds while nothing it
// names changes, and any change to a file or folder it names (or to one the
// user's font configuration would be in), or to a variable that picks a
// language or a configuration, breaks it.
#include "platform/gdi/font_fingerprint.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/support/scoped_variable.h"
#include "tests/support/temp_directory.h"

namespace {

namespace fs = std::filesystem;
using platform::gdi::FingerprintHolds;
using platform::gdi::FontFingerprint;

// The stream is a temporary, so the file is closed, and its text written out, by the end of the
// statement. A file already there is replaced.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class FontFingerprintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        fonts_ = folder_.path() / "fonts";
        fs::create_directories(fonts_);
        conf_ = folder_.path() / "fonts.conf";
        Write(conf_, "<fontconfig/>");
        Write(fonts_ / "a.ttf", "font");
    }

    // Folder and font are both named, because adding a file alters the folder, while rewriting a
    // font in place alters only the file.
    std::string Take() { return FontFingerprint({conf_.string(), fonts_.string(), (fonts_ / "a.ttf").string()}); }

    testsupport::TempDirectory folder_{"zumbalo-fingerprint"};
    fs::path fonts_, conf_;
};

TEST_F(FontFingerprintTest, HoldsWhileNothingChanges) {
    std::string taken = Take();
    EXPECT_TRUE(FingerprintHolds(taken));
    EXPECT_EQ(Take(), taken);
    EXPECT_NE(taken.find("exe "), std::string::npos);
    EXPECT_NE(taken.find("libpango"), std::string::npos) << "the font libraries are part of it";
}

TEST_F(FontFingerprintTest, AChangeToWhatItNamesBreaksIt) {
    // Each change gets the paths by argument, so the table can be built before the files are made
    // anew. The rewritten texts differ in length from the old ones (\"fonts\" has one byte more
    // than \"font\"), so the change does not rest on the file time alone.
    struct Case {
        const char* name;
        std::function<void(const fs::path& fonts, const fs::path& conf)> change;
    } cases[] = {
        {"a font added to a font folder", [](auto& fonts, auto&) { Write(fonts / "b.ttf", "font"); }},
        {"a font rewritten in place", [](auto& fonts, auto&) { Write(fonts / "a.ttf", "fonts"); }},
        {"a font removed", [](auto& fonts, auto&) { fs::remove(fonts / "a.ttf"); }},
        {"the configuration edited", [](auto&, auto& conf) { Write(conf, "<fontconfig><dir/></fontconfig>"); }},
        {"the configuration gone", [](auto&, auto& conf) { fs::remove(conf); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run this once. It is run again for each case because the one
        // before may have removed or altered the font or the configuration.
        SetUp();
        std::string taken = Take();
        // Without this a fingerprint that never holds would pass every case.
        ASSERT_TRUE(FingerprintHolds(taken));
        c.change(fonts_, conf_);
        EXPECT_FALSE(FingerprintHolds(taken));
    }
}

TEST_F(FontFingerprintTest, AUserFontConfigurationMadeSinceBreaksIt) {
    fs::path config = folder_.path() / "config";
    testsupport::ScopedVariable home("XDG_CONFIG_HOME");
    // The folder does not exist yet when the fingerprint is taken, so the fingerprint has to
    // notice something appearing where there was nothing.
    home.Set(config.c_str());
    std::string taken = Take();
    ASSERT_TRUE(FingerprintHolds(taken));
    fs::create_directories(config / "fontconfig");
    EXPECT_FALSE(FingerprintHolds(taken));
}

TEST_F(FontFingerprintTest, AnotherLanguageOrConfigurationBreaksIt) {
    struct Case {
        const char* variable;
        const char* value;
    } cases[] = {{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "ru"}, {"FONTCONFIG_FILE", "/elsewhere/fonts.conf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        // Taken before the variable is touched. The inner block ends the change, so the last check
        // of the round sees the old value again.
        std::string taken = Take();
        {
            testsupport::ScopedVariable changed(c.variable);
            changed.Set(c.value);
            EXPECT_FALSE(FingerprintHolds(taken));
        }
        EXPECT_TRUE(FingerprintHolds(taken)) << "back as it was, it holds again";
    }
}

TEST_F(FontFingerprintTest, TextThatIsNoFingerprintDoesNotHold) {
    EXPECT_FALSE(FingerprintHolds(""));
    // A line that may well be true by itself is still not enough to make a fingerprint.
    EXPECT_FALSE(FingerprintHolds("path missing\t/nowhere\n"));
    std::string taken = Take();
    // One extra library line spoils a text that otherwise holds, so agreement on the rest is not
    // sufficient.
    EXPECT_FALSE(FingerprintHolds(taken + "lib f 1 1.0 1\t/lib/libpango-9.so\n"));
}

}  // namespace
