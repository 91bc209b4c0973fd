// _wfopen: files opened by wide path, with the Windows runtime's text mode.
//
// A file opened without "b" is a text file as the Microsoft C runtime means
// it: each "\n" written becomes "\r\n" on disk, each "\r\n" read comes back as
// "\n", and a Ctrl+Z byte read ends the text. The program's settings file
// therefore has the same bytes on disk here as on Windows. Binary mode is the
// plain C library stream.
//
// Text streams are stdio streams built with fopencookie over a file
// descriptor, so fprintf, fscanf, fgets and fclose all work on them, and
// fclose reports a failure of the final write.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/kernel/utf.h"
#include "platform/win32.h"

namespace {

constexpr char kEndOfText = 0x1A;  // Ctrl+Z
constexpr size_t kReadChunk = 4096;

struct TextFile {
    int fd = -1;
    std::string raw;     // bytes read from the file and not yet handed out
    size_t at = 0;       // first unread byte of raw
    bool rawEnd = false; // the file has no more bytes
    bool textEnd = false;  // a Ctrl+Z was read
};

// Reads more raw bytes; false on a read error.
bool Refill(TextFile& f) {
    f.raw.erase(0, f.at);
    f.at = 0;
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t n = read(f.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) f.rawEnd = true;
        f.raw.append(chunk, static_cast<size_t>(n));
        return true;
    }
}

ssize_t ReadText(void* cookie, char* buffer, size_t size) {
    TextFile& f = *static_cast<TextFile*>(cookie);
    size_t out = 0;
    while (out < size && !f.textEnd) {
        // A '\r' is judged only once the byte after it is known.
        const size_t wanted = f.raw[f.at] == '\r' ? 2 : 1;
        if (f.raw.size() - f.at < wanted && !f.rawEnd) {
            if (!Refill(f)) return out > 0 ? static_cast<ssize_t>(out) : -1;
            continue;
        }
        if (f.at >= f.raw.size()) break;
        const char b = f.raw[f.at];
        if (b == kEndOfText) {
            f.textEnd = true;
        } else if (b == '\r' && f.at + 1 < f.raw.size() && f.raw[f.at + 1] == '\n') {
            buffer[out++] = '\n';
            f.at += 2;
        } else {
            buffer[out++] = b;
            f.at += 1;
        }
    }
    return static_cast<ssize_t>(out);
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

ssize_t WriteText(void* cookie, const char* buffer, size_t size) {
    TextFile& f = *static_cast<TextFile*>(cookie);
    std::string disk;
    disk.reserve(size + size / 8);
    for (size_t i = 0; i < size; ++i) {
        if (buffer[i] == '\n') disk.push_back('\r');
        disk.push_back(buffer[i]);
    }
    // The stream treats 0 as a failed write and keeps the error.
    return WriteAll(f.fd, disk.data(), disk.size()) ? static_cast<ssize_t>(size) : 0;
}

int SeekText(void* cookie, off64_t* offset, int whence) {
    TextFile& f = *static_cast<TextFile*>(cookie);
    off64_t target = *offset;
    // Bytes read ahead but not handed out are still "in front of" the reader.
    if (whence == SEEK_CUR) target -= static_cast<off64_t>(f.raw.size() - f.at);
    const off64_t result = lseek64(f.fd, target, whence);
    if (result < 0) return -1;
    f.raw.clear();
    f.at = 0;
    f.rawEnd = false;
    f.textEnd = false;
    *offset = result;
    return 0;
}

int CloseText(void* cookie) {
    TextFile* f = static_cast<TextFile*>(cookie);
    const int result = close(f->fd);
    delete f;
    return result;
}

// What a Microsoft mode string asks for, in Linux terms.
struct ModeRequest {
    int openFlags = 0;
    const char* stdioMode = nullptr;
    bool text = true;
};

bool ParseMode(const std::string& mode, ModeRequest& request) {
    if (mode.empty()) return false;
    bool plus = false;
    bool exclusive = false;
    for (size_t i = 1; i < mode.size(); ++i) {
        switch (mode[i]) {
            case '+': plus = true; break;
            case 'b': request.text = false; break;
            case 't': request.text = true; break;
            case 'x': exclusive = true; break;
            // Caching, commit, inheritance and temporary-file hints change nothing here.
            case 'c': case 'n': case 'N': case 'S': case 'R': case 'T': case 'D': break;
            default: return false;  // ",ccs=" encodings and unknown letters are refused
        }
    }
    switch (mode[0]) {
        case 'r':
            request.openFlags = plus ? O_RDWR : O_RDONLY;
            request.stdioMode = plus ? "r+" : "r";
            return !exclusive;
        case 'w':
            request.openFlags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC | (exclusive ? O_EXCL : 0);
            request.stdioMode = plus ? "w+" : "w";
            return true;
        case 'a':
            request.openFlags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
            request.stdioMode = plus ? "a+" : "a";
            return !exclusive;
        default: return false;
    }
}

}  // namespace

FILE* _wfopen(const WCHAR* path, const WCHAR* mode) {
    ModeRequest request;
    if (!path || !mode || !*path || !ParseMode(platform::kernel::ToUtf8(mode), request)) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = open(platform::kernel::PathToUtf8(path).c_str(), request.openFlags | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    // Linux opens a directory for reading; the Microsoft runtime refuses it.
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        errno = EACCES;
        return nullptr;
    }
    FILE* stream = nullptr;
    if (request.text) {
        const cookie_io_functions_t functions = {ReadText, WriteText, SeekText, CloseText};
        auto* file = new TextFile;
        file->fd = fd;
        stream = fopencookie(file, request.stdioMode, functions);
        if (!stream) delete file;
    } else {
        stream = fdopen(fd, request.stdioMode);
    }
    if (!stream) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return stream;
}
