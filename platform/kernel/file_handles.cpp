// File handles: CreateFileW and the calls that work on what it returns.
//
// A handle is a small record around a file descriptor. Windows has no FIFOs
// or devices in its file system and never blocks in CreateFileW, so every open
// here is non-blocking (O_NONBLOCK, dropped again once the file is open) and
// never makes a terminal the controlling one: a FIFO without a peer fails at
// once instead of freezing the caller. GetFileType then tells a regular file
// (FILE_TYPE_DISK) from a FIFO or socket (PIPE) and a character device (CHAR);
// block devices have no Windows counterpart and are FILE_TYPE_UNKNOWN.
//
// CREATE_NEW is O_CREAT|O_EXCL|O_NOFOLLOW: it makes a new regular file or
// fails, whatever already lies at the name, a symbolic link included.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/kernel/system_errors.h"
#include "platform/kernel/utf.h"
#include "platform/win32.h"

namespace {

struct FileHandle {
    unsigned magic;
    int fd;
};

constexpr unsigned kFileHandleMagic = 0x46494C45;  // "FILE"

FileHandle* FileFrom(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
    auto* file = static_cast<FileHandle*>(handle);
    return file->magic == kFileHandleMagic ? file : nullptr;
}

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

BOOL FailWithErrno() { return Fail(platform::kernel::Win32ErrorFromErrno(errno)); }

// ENOENT means a missing file to Windows only when its directory exists.
DWORD MissingError(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string parent = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    struct stat info {};
    if (stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return ERROR_FILE_NOT_FOUND;
    return ERROR_PATH_NOT_FOUND;
}

DWORD OpenError(int error, const std::string& path) {
    switch (error) {
        case ENOENT: return MissingError(path);
        case EEXIST: return ERROR_FILE_EXISTS;
        case ENXIO: return ERROR_PIPE_NOT_CONNECTED;  // a FIFO nobody reads
        default: return platform::kernel::Win32ErrorFromErrno(error);
    }
}

bool OpenFlags(DWORD access, DWORD disposition, int& flags) {
    switch (access & (GENERIC_READ | GENERIC_WRITE)) {
        case GENERIC_READ: flags = O_RDONLY; break;
        case GENERIC_WRITE: flags = O_WRONLY; break;
        case GENERIC_READ | GENERIC_WRITE: flags = O_RDWR; break;
        default: return false;
    }
    switch (disposition) {
        case CREATE_NEW: flags |= O_CREAT | O_EXCL | O_NOFOLLOW; return true;
        case OPEN_EXISTING: return true;
        default: return false;  // the other dispositions are not part of the subset
    }
}

// 100-nanosecond intervals since 1601, the Windows epoch.
FILETIME FileTimeFrom(const struct timespec& time) {
    constexpr unsigned long long kSecondsFrom1601To1970 = 11644473600ULL;
    const unsigned long long ticks =
        (static_cast<unsigned long long>(time.tv_sec) + kSecondsFrom1601To1970) * 10000000ULL +
        static_cast<unsigned long long>(time.tv_nsec) / 100;
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

}  // namespace

HANDLE WINAPI CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD /*shareMode*/,
                          LPSECURITY_ATTRIBUTES /*securityAttributes*/, DWORD creationDisposition,
                          DWORD flagsAndAttributes, HANDLE templateFile) {
    int flags = 0;
    if (!fileName || !*fileName || templateFile || !OpenFlags(desiredAccess, creationDisposition, flags)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string path = platform::kernel::PathToUtf8(fileName);
    const mode_t mode = (flagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    const int fd = open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
    if (fd < 0) {
        SetLastError(OpenError(errno, path));
        return INVALID_HANDLE_VALUE;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // Reads and writes wait as Windows' synchronous ones do.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    SetLastError(ERROR_SUCCESS);
    return new FileHandle{kFileHandleMagic, fd};
}

BOOL WINAPI CloseHandle(HANDLE object) {
    FileHandle* file = FileFrom(object);
    if (!file) return Fail(ERROR_INVALID_HANDLE);
    const int result = close(file->fd);
    const int error = errno;
    file->magic = 0;
    delete file;
    if (result != 0 && error != EINTR) return Fail(platform::kernel::Win32ErrorFromErrno(error));
    return TRUE;
}

BOOL WINAPI ReadFile(HANDLE handle, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED overlapped) {
    if (bytesRead) *bytesRead = 0;
    FileHandle* file = FileFrom(handle);
    if (!file) return Fail(ERROR_INVALID_HANDLE);
    if (overlapped || !bytesRead || (!buffer && bytesToRead)) return Fail(ERROR_INVALID_PARAMETER);
    for (;;) {
        const ssize_t n = read(file->fd, buffer, bytesToRead);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FailWithErrno();
        *bytesRead = static_cast<DWORD>(n);
        return TRUE;
    }
}

// A synchronous write to a file writes everything or fails; what was written
// before the failure is counted.
BOOL WINAPI WriteFile(HANDLE handle, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
                      LPOVERLAPPED overlapped) {
    if (bytesWritten) *bytesWritten = 0;
    FileHandle* file = FileFrom(handle);
    if (!file) return Fail(ERROR_INVALID_HANDLE);
    if (overlapped || !bytesWritten || (!buffer && bytesToWrite)) return Fail(ERROR_INVALID_PARAMETER);
    const char* data = static_cast<const char*>(buffer);
    DWORD left = bytesToWrite;
    while (left > 0) {
        const ssize_t n = write(file->fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FailWithErrno();
        data += n;
        left -= static_cast<DWORD>(n);
        *bytesWritten += static_cast<DWORD>(n);
    }
    return TRUE;
}

BOOL WINAPI SetEndOfFile(HANDLE handle) {
    FileHandle* file = FileFrom(handle);
    if (!file) return Fail(ERROR_INVALID_HANDLE);
    const off_t at = lseek(file->fd, 0, SEEK_CUR);
    if (at < 0 || ftruncate(file->fd, at) != 0) return FailWithErrno();
    return TRUE;
}

BOOL WINAPI FlushFileBuffers(HANDLE handle) {
    FileHandle* file = FileFrom(handle);
    if (!file) return Fail(ERROR_INVALID_HANDLE);
    if (fsync(file->fd) != 0) return FailWithErrno();
    return TRUE;
}

DWORD WINAPI GetFileType(HANDLE handle) {
    FileHandle* file = FileFrom(handle);
    struct stat info {};
    if (!file || fstat(file->fd, &info) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FILE_TYPE_UNKNOWN;
    }
    SetLastError(ERROR_SUCCESS);
    if (S_ISREG(info.st_mode)) return FILE_TYPE_DISK;
    if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) return FILE_TYPE_PIPE;
    if (S_ISCHR(info.st_mode)) return FILE_TYPE_CHAR;
    return FILE_TYPE_UNKNOWN;
}

BOOL WINAPI GetFileInformationByHandle(HANDLE handle, LPBY_HANDLE_FILE_INFORMATION information) {
    FileHandle* file = FileFrom(handle);
    if (!file) return Fail(ERROR_INVALID_HANDLE);
    if (!information) return Fail(ERROR_INVALID_PARAMETER);
    struct stat info {};
    if (fstat(file->fd, &info) != 0) return FailWithErrno();
    DWORD attributes = 0;
    if (S_ISDIR(info.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if ((info.st_mode & 0222) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
    information->dwFileAttributes = attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
    // Linux keeps no creation time in struct stat; the last status change is
    // the nearest it has.
    information->ftCreationTime = FileTimeFrom(info.st_ctim);
    information->ftLastAccessTime = FileTimeFrom(info.st_atim);
    information->ftLastWriteTime = FileTimeFrom(info.st_mtim);
    information->dwVolumeSerialNumber = static_cast<DWORD>(info.st_dev);
    const unsigned long long size = static_cast<unsigned long long>(info.st_size);
    information->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    information->nFileSizeLow = static_cast<DWORD>(size);
    information->nNumberOfLinks = static_cast<DWORD>(info.st_nlink);
    const unsigned long long index = static_cast<unsigned long long>(info.st_ino);
    information->nFileIndexHigh = static_cast<DWORD>(index >> 32);
    information->nFileIndexLow = static_cast<DWORD>(index);
    return TRUE;
}

// The path of the file itself, every symbolic link on the way resolved, as
// the system knows the open file. Returns its length; when it does not fit,
// the size it needs, terminator included; 0 on failure.
DWORD WINAPI GetFinalPathNameByHandleW(HANDLE handle, LPWSTR filePath, DWORD size, DWORD flags) {
    FileHandle* file = FileFrom(handle);
    if (!file) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (flags != (FILE_NAME_NORMALIZED | VOLUME_NAME_DOS) || (!filePath && size)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string link = "/proc/self/fd/" + std::to_string(file->fd);
    std::string target(PATH_MAX, '\0');
    const ssize_t n = readlink(link.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<size_t>(n) >= target.size() || target[0] != '/') {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    target.resize(static_cast<size_t>(n));
    std::u16string wide;
    if (!platform::kernel::Utf8ToUtf16(target, wide)) {
        // A name that is not UTF-8 has no exact wide form.
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    if (wide.size() >= size) return static_cast<DWORD>(wide.size() + 1);
    wide.copy(filePath, wide.size());
    filePath[wide.size()] = 0;
    return static_cast<DWORD>(wide.size());
}
