// What the look of a text depends on besides the program's own requests: the
// program, the font libraries, the variables that choose a language or a font
// configuration, and the files and folders fontconfig reads.
//
// Kept with what a start drew (recorded_texts.h), it tells a later start
// whether those texts would still come out the same. It is text, one thing a
// line: "exe", "lib" and "path" lines give a file's kind, size and time of
// last change (or "missing"), "env" lines a variable's value. Any change to
// any of them (a font installed or removed, a configuration file edited, a
// library updated) makes it another fingerprint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::gdi {

// The fingerprint of this process with fontconfig's own files and folders
// added to the fixed ones: its configuration files and the folders they are
// in, and every font folder. Reads nothing of fontconfig: the caller passes
// those paths (FontconfigPaths, once the fonts are loaded).
std::string FontFingerprint(const std::vector<std::string>& fontconfigPaths);

// The files and folders fontconfig read for the current configuration. Loads
// fontconfig's configuration if nothing has yet.
std::vector<std::string> FontconfigPaths();

// Whether `fingerprint` is still this process's: the paths it names are
// looked at again, the rest is made anew. Cheap (a few hundred stat calls at
// most), and loads no font.
bool FingerprintHolds(std::string_view fingerprint);

}  // namespace platform::gdi
