// Opening, reading and saving the settings file.
//
// Opening: a FIFO, a device or a directory can sit where the settings file
// should be. It is opened without waiting and then judged by its type, so such
// a thing never freezes the program: reading starts with the defaults, saving
// leaves it alone.
//
// Saving replaces the file only when a replacement is indistinguishable from
// rewriting it. The new bytes go to a temporary file beside the real file (a
// symbolic link is followed to it first), created exclusively under a random
// name, so nobody who can write the directory can plant something there for
// the save to write through. Once the temporary file is written and flushed,
// ReplaceFileW swaps it in, keeping the old file's mode and owner, so a full
// medium or a failed write leaves the previous settings intact instead of an
// empty file.
//
// Where replacing would change more than the bytes, the file is rewritten in
// place instead, as a plain open for writing would: a file with more than one
// hard link, a file whose owner the replacement cannot keep, and a writable
// file in a directory where no temporary file can be made.
#define _CRT_RAND_S  // rand_s, the runtime's unguessable random numbers

#include "app/settings_file.h"

#include <cstdlib>
#include <cstring>

#include "app/settings.h"

namespace {

const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
const char kEndOfText = 0x1A;  // Ctrl+Z
// A name clash with 64 random bits happens only when someone makes it happen;
// a few fresh names are plenty.
const int kTemporaryNameAttempts = 8;

enum SaveOutcome {
    SaveDone,        // the file holds the new bytes
    SaveFailed,      // writing failed (a full medium): the old file stays as it was
    SaveImpossible,  // no replacement could be made: rewrite the file in place
};

bool WriteAll(HANDLE file, const char* bytes, DWORD size) {
    DWORD written = 0;
    return WriteFile(file, bytes, size, &written, nullptr) && written == size;
}

// A new empty file named after `beside` plus a random part, with the mode a
// new file gets; the name goes into `name`.
HANDLE CreateTemporaryBeside(const WCHAR* beside, WCHAR* name, size_t capacity) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        unsigned int high = 0;
        unsigned int low = 0;
        if (rand_s(&high) != 0 || rand_s(&low) != 0) break;
        if (_snwprintf_s(name, capacity, _TRUNCATE, TEXT("%s.%08x%08x.tmp"), beside, high, low) < 0) break;
        HANDLE file = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        if (GetLastError() != ERROR_FILE_EXISTS) break;
    }
    return INVALID_HANDLE_VALUE;
}

// Moves the written temporary file to target: over the old file, or as a new
// one when there was none.
SaveOutcome PutInPlace(const WCHAR* temporary, const WCHAR* target, bool replacing) {
    if (!replacing) {
        // Whatever appeared at the name meanwhile (another copy's save, a
        // dangling symbolic link) is not overwritten.
        return MoveFileExW(temporary, target, MOVEFILE_WRITE_THROUGH) ? SaveDone : SaveFailed;
    }
    if (ReplaceFileW(target, temporary, nullptr, 0, nullptr, nullptr)) return SaveDone;
    // Windows can fail after taking the old file away; the new one then goes
    // where it was.
    if (GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
        return MoveFileExW(temporary, target, MOVEFILE_WRITE_THROUGH) ? SaveDone : SaveFailed;
    }
    return SaveImpossible;
}

SaveOutcome SaveThroughTemporary(const WCHAR* target, bool replacing, const char* bytes, DWORD size) {
    auto* temporary = static_cast<WCHAR*>(std::malloc(SETTINGS_PATH_CAPACITY * sizeof(WCHAR)));
    if (!temporary) return SaveImpossible;
    HANDLE file = CreateTemporaryBeside(target, temporary, SETTINGS_PATH_CAPACITY);
    if (file == INVALID_HANDLE_VALUE) {
        std::free(temporary);
        return SaveImpossible;
    }
    bool written = WriteAll(file, bytes, size) && FlushFileBuffers(file);
    written = CloseHandle(file) && written;
    const SaveOutcome outcome = written ? PutInPlace(temporary, target, replacing) : SaveFailed;
    if (outcome != SaveDone) DeleteFileW(temporary);
    std::free(temporary);
    return outcome;
}

// Rewrites the file through one handle, so what is written is what was judged
// a plain file. Writing first and cutting after needs no room beyond the old
// length.
void WriteInPlace(const WCHAR* path, const char* bytes, DWORD size) {
    HANDLE file = OpenPlainFile(path, GENERIC_WRITE);
    if (file == INVALID_HANDLE_VALUE) return;
    if (WriteAll(file, bytes, size)) SetEndOfFile(file);
    CloseHandle(file);
}

// The path of the file itself, symbolic links resolved; false when it does
// not fit or cannot be told.
bool RealPath(HANDLE file, WCHAR* path, DWORD capacity) {
    const DWORD length = GetFinalPathNameByHandleW(file, path, capacity, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    return length > 0 && length < capacity;
}

}  // namespace

HANDLE OpenPlainFile(const WCHAR* path, DWORD access) {
    HANDLE file = CreateFileW(path, access, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return file;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

bool ReadSettingsFile(HANDLE file, ParsedSettings& parsed) {
    SettingsScan scan;
    StartSettingsScan(scan);
    char chunk[512];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) return false;
        if (got == 0) break;
        const char* end = static_cast<const char*>(std::memchr(chunk, kEndOfText, got));
        const size_t usable = end ? static_cast<size_t>(end - chunk) : got;
        if (!ContinueSettingsScan(scan, chunk, usable) || end) break;
    }
    parsed = FinishSettingsScan(scan);
    return true;
}

void SaveFileSafely(const WCHAR* path, const char* bytes, DWORD size) {
    HANDLE file = OpenPlainFile(path, GENERIC_WRITE);
    if (file == INVALID_HANDLE_VALUE) {
        // No file yet: the new one appears whole or not at all. Anything else
        // here cannot be written or is no plain file, and stays as it is.
        if (GetLastError() == ERROR_FILE_NOT_FOUND) SaveThroughTemporary(path, false, bytes, size);
        return;
    }
    BY_HANDLE_FILE_INFORMATION information;
    const bool oneLink = GetFileInformationByHandle(file, &information) && information.nNumberOfLinks == 1;
    auto* real = static_cast<WCHAR*>(std::malloc(SETTINGS_PATH_CAPACITY * sizeof(WCHAR)));
    const bool replaceable = real && oneLink && RealPath(file, real, SETTINGS_PATH_CAPACITY);
    CloseHandle(file);
    if (!replaceable || SaveThroughTemporary(real, true, bytes, size) == SaveImpossible) {
        WriteInPlace(path, bytes, size);
    }
    std::free(real);
}
