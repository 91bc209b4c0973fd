// The file-system calls of the subset: MoveFileExW, ReplaceFileW, DeleteFileW
// and the C runtime's _wremove and _wrename, over wide paths converted to UTF-8.
//
// MoveFileExW with MOVEFILE_REPLACE_EXISTING is rename(2), which replaces the
// target atomically: a reader sees the old file or the new one, never a mix.
// MOVEFILE_WRITE_THROUGH makes the move durable: the file's data is flushed
// before the move and the directory entry after it.
//
// ReplaceFileW is that same atomic move, with what Windows keeps of the
// replaced file: its attributes and access rights. Here those are the mode
// bits, the owner and the group, given to the replacement before it moves. A
// replacement that cannot take them (someone else's file) is not moved, unless
// the caller says REPLACEFILE_IGNORE_ACL_ERRORS, so a file never silently
// changes hands. On failure both files keep their names.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/kernel/system_errors.h"
#include "platform/kernel/utf.h"
#include "platform/win32.h"

using platform::kernel::PathToUtf8;

namespace platform::kernel {

DWORD Win32ErrorFromErrno(int error) {
    switch (error) {
        case 0: return ERROR_SUCCESS;
        case ENOENT: return ERROR_FILE_NOT_FOUND;
        case ENOTDIR: return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EBUSY: return ERROR_ACCESS_DENIED;
        case EEXIST: return ERROR_ALREADY_EXISTS;
        case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
        case EXDEV: return ERROR_NOT_SAME_DEVICE;
        case ENOSPC:
        case EDQUOT: return ERROR_DISK_FULL;
        case EFBIG: return ERROR_FILE_TOO_LARGE;
        case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
        case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
        case EBADF: return ERROR_INVALID_HANDLE;
        default: return ERROR_INVALID_PARAMETER;
    }
}

}  // namespace platform::kernel

namespace {

BOOL FailWithErrno() {
    SetLastError(platform::kernel::Win32ErrorFromErrno(errno));
    return FALSE;
}

// Flushes a file or a directory to the medium; failures to open are ignored,
// because the move itself has already been judged.
void SyncPath(const std::string& path, int openFlags) {
    const int fd = open(path.c_str(), openFlags | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

std::string ParentDirectory(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// rename(2) that refuses to replace an existing target, as Windows' plain
// rename and MoveFileExW without MOVEFILE_REPLACE_EXISTING do.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: check first, then move.
    struct stat target {};
    if (lstat(to.c_str(), &target) == 0) {
        errno = EEXIST;
        return -1;
    }
    return rename(from.c_str(), to.c_str());
}

}  // namespace

BOOL WINAPI MoveFileExW(LPCWSTR existing, LPCWSTR newName, DWORD flags) {
    if (!existing || !newName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string from = PathToUtf8(existing);
    const std::string to = PathToUtf8(newName);
    const bool writeThrough = (flags & MOVEFILE_WRITE_THROUGH) != 0;
    if (writeThrough) SyncPath(from, O_RDONLY);
    const int result = (flags & MOVEFILE_REPLACE_EXISTING) ? rename(from.c_str(), to.c_str())
                                                           : RenameNoReplace(from, to);
    if (result != 0) return FailWithErrno();
    if (writeThrough) SyncPath(ParentDirectory(to), O_RDONLY | O_DIRECTORY);
    return TRUE;
}

BOOL WINAPI ReplaceFileW(LPCWSTR replacedFileName, LPCWSTR replacementFileName, LPCWSTR backupFileName,
                         DWORD replaceFlags, LPVOID exclude, LPVOID reserved) {
    // A backup copy is not part of the subset.
    if (!replacedFileName || !replacementFileName || backupFileName || exclude || reserved) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string to = PathToUtf8(replacedFileName);
    const std::string from = PathToUtf8(replacementFileName);
    struct stat old {};
    if (lstat(to.c_str(), &old) != 0) return FailWithErrno();
    if (!S_ISREG(old.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const int fd = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FailWithErrno();
    struct stat replacement {};
    bool regular = fstat(fd, &replacement) == 0 && S_ISREG(replacement.st_mode);
    // The owner first: a change of owner clears the set-id bits the mode restores.
    bool kept = regular;
    if (kept && (replacement.st_uid != old.st_uid || replacement.st_gid != old.st_gid)) {
        kept = fchown(fd, old.st_uid, old.st_gid) == 0;
    }
    if (regular) kept = fchmod(fd, old.st_mode & 07777) == 0 && kept;
    close(fd);
    if (!regular || (!kept && !(replaceFlags & REPLACEFILE_IGNORE_ACL_ERRORS))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (rename(from.c_str(), to.c_str()) != 0) {
        SetLastError(ERROR_UNABLE_TO_REMOVE_REPLACED);
        return FALSE;
    }
    SyncPath(ParentDirectory(to), O_RDONLY | O_DIRECTORY);
    return TRUE;
}

BOOL WINAPI DeleteFileW(LPCWSTR fileName) {
    if (!fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (unlink(PathToUtf8(fileName).c_str()) != 0) return FailWithErrno();
    return TRUE;
}

int _wremove(const WCHAR* path) {
    if (!path) {
        errno = EINVAL;
        return -1;
    }
    return unlink(PathToUtf8(path).c_str());
}

int _wrename(const WCHAR* from, const WCHAR* to) {
    if (!from || !to) {
        errno = EINVAL;
        return -1;
    }
    // The Microsoft runtime's rename never replaces an existing file, and says
    // so with EACCES.
    const int result = RenameNoReplace(PathToUtf8(from), PathToUtf8(to));
    if (result != 0 && errno == EEXIST) errno = EACCES;
    return result;
}
