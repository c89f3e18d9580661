// Files with Windows' own share modes: the sharing rules of file.h are the share flags of
// CreateFileW, so they hold against every program on the PC, not only this system's.

// The rename with POSIX semantics (Windows 10 1709) is declared only for that version; older
// Windows answer it as unknown and get the plain rename.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0A000002

#include "platform/file.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/temp_names.h"
#include "platform/win32/wide.h"

namespace scx::platform {
namespace {

using win32::Wide;


void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string ErrorText(DWORD code) {
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION) return std::string(kFileInUse);
    return win32::ErrorText(code);
}

// Every holder shares reading and renaming (a Replace renames over the file); writing only
// when it does not deny it.
DWORD ShareFlags(Share share) {
    return FILE_SHARE_READ | FILE_SHARE_DELETE | (share == Share::DenyNone ? FILE_SHARE_WRITE : 0);
}

DWORD AccessFlags(Access access) { return GENERIC_READ | (access == Access::ReadWrite ? GENERIC_WRITE : 0); }

// The folder part of a path with its trailing separator; empty for a bare name (the current
// folder), so folder + name is always the path.
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return {};
    return path.substr(0, slash + 1);
}


// A live run holds its temporary open, so only a dead run's can be opened for deletion without
// sharing; it goes when that handle closes.
void RemoveDeadTemporaries(const std::string& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileExW(Wide(folder + "*" + std::string(kTempSuffix)).c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        std::wstring name = found.cFileName;
        if (!IsTempName(win32::Utf8(name))) continue;
        win32::Handle leftover(CreateFileW((Wide(folder) + name).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                           FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    } while (FindNextFileW(search, &found));
    FindClose(search);
}


bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        DWORD n = 0;
        if (!WriteFile(file, bytes.data(), chunk, &n, nullptr)) return false;
        bytes.remove_prefix(n);
    }
    return true;
}

bool ReadAt(HANDLE file, std::uint64_t offset, std::size_t length, std::string& out) {
    out.resize(length);
    size_t done = 0;
    while (done < length) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset + done);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        DWORD n = 0;
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(length - done, 1u << 30));
        if (!ReadFile(file, out.data() + done, chunk, &n, &at)) {
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            return false;
        }
        if (n == 0) break;  // the end of the file (it may have shrunk meanwhile)
        done += n;
    }
    out.resize(done);
    return true;
}

// Opens an existing regular file; a folder, a device or a pipe is refused with its reason.
HANDLE OpenRegular(const std::string& path, DWORD access, DWORD share, DWORD* error) {
    std::wstring wide = Wide(path);
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        *error = ERROR_DIRECTORY;
        return INVALID_HANDLE_VALUE;
    }
    HANDLE file = CreateFileW(wide.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *error = GetLastError();
        return file;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        *error = ERROR_BAD_FILE_TYPE;
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

// Renames the file of `file` (opened with delete access) to `target`. With `replace` an existing
// target goes even while others hold it sharing deleting (POSIX semantics, Windows 10 and later);
// where that is not known, as a plain rename, which needs the target closed.
bool RenameHeld(HANDLE file, const std::wstring& target, bool replace) {
    std::wstring full(32768, L'\0');
    DWORD n = GetFullPathNameW(target.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0 || n >= full.size()) return false;
    full.resize(n);
    std::string buffer(sizeof(FILE_RENAME_INFO) + full.size() * sizeof(wchar_t), '\0');
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->FileNameLength = static_cast<DWORD>(full.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, full.data(), info->FileNameLength);
    auto size = static_cast<DWORD>(buffer.size());
    info->Flags = FILE_RENAME_FLAG_POSIX_SEMANTICS | (replace ? FILE_RENAME_FLAG_REPLACE_IF_EXISTS : 0);
    if (SetFileInformationByHandle(file, FileRenameInfoEx, info, size)) return true;
    DWORD code = GetLastError();
    if (code != ERROR_INVALID_PARAMETER && code != ERROR_NOT_SUPPORTED && code != ERROR_INVALID_FUNCTION &&
        code != ERROR_CALL_NOT_IMPLEMENTED)
        return false;
    info->Flags = 0;
    info->ReplaceIfExists = replace;
    return SetFileInformationByHandle(file, FileRenameInfo, info, size) != 0;
}

}  // namespace

std::string LastErrorText() {
    DWORD code = GetLastError();
    return code != 0 ? ErrorText(code) : std::string(std::strerror(errno));
}

LockedFile::~LockedFile() { Close(); }

LockedFile::LockedFile(LockedFile&& other) noexcept { *this = std::move(other); }

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        access_ = other.access_;
        share_ = other.share_;
        writeError_ = other.writeError_;
    }
    return *this;
}

bool LockedFile::Open(const std::string& path, Access access, Share share, std::string* error) {
    Close();
    DWORD code = 0;
    DWORD writeError = 0;
    // A read-only file is never written, whoever asks (Wine run by root would let it be).
    DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (access == Access::ReadWrite && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_READONLY)) {
        writeError = ERROR_ACCESS_DENIED;
        access = Access::Read;
    }
    HANDLE file = OpenRegular(path, AccessFlags(access), ShareFlags(share), &code);
    if (file == INVALID_HANDLE_VALUE && access == Access::ReadWrite &&
        (code == ERROR_ACCESS_DENIED || code == ERROR_WRITE_PROTECT)) {
        // A file we may only read (read-only, on a read-only medium, another user's) is still
        // read; writing it back fails with this reason.
        writeError = code;
        access = Access::Read;
        file = OpenRegular(path, AccessFlags(access), ShareFlags(share), &code);
    }
    if (file == INVALID_HANDLE_VALUE) {
        SetError(error, ErrorText(code));
        SetLastError(code);
        return false;
    }
    handle_ = file;
    path_ = path;
    access_ = access;
    share_ = share;
    writeError_ = static_cast<int>(writeError);
    return true;
}

void LockedFile::Close() {
    if (handle_) CloseHandle(handle_);
    handle_ = nullptr;
}

std::optional<std::uint64_t> LockedFile::Size() const {
    LARGE_INTEGER size{};
    if (!handle_ || !GetFileSizeEx(handle_, &size)) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

bool LockedFile::ReadAt(std::uint64_t offset, std::size_t length, std::string& out) const {
    return handle_ && platform::ReadAt(handle_, offset, length, out);
}

bool LockedFile::Replace(std::string_view bytes, std::string* error) {
    if (!handle_) {
        SetError(error, ErrorText(ERROR_INVALID_HANDLE));
        return false;
    }
    if (access_ != Access::ReadWrite) {
        SetError(error, ErrorText(writeError_ ? static_cast<DWORD>(writeError_) : ERROR_ACCESS_DENIED));
        return false;
    }
    FileReplacement fresh;
    if (!fresh.Begin(path_, error) || !fresh.Append(bytes)) {
        if (error && error->empty()) *error = LastErrorText();
        return false;
    }
    // The new file takes the name while the old one is still held (a rename with POSIX
    // semantics replaces a file whose holders share deleting, as ours do), so nobody slips in.
    // Where the system renames over no open file (before Windows 10, Wine), the old one is let go
    // just before, and an opener of it in that moment keeps the rename waiting a little.
    bool done = fresh.Finish(false, true, error);
    if (!done && GetLastError() == ERROR_ACCESS_DENIED) {
        CloseHandle(std::exchange(handle_, nullptr));
        for (int attempt = 0; attempt < 200 && !done; ++attempt) {
            done = fresh.Finish(false, false, error);
            DWORD code = GetLastError();
            if (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION) break;
            Sleep(attempt < 20 ? 0 : 10);
        }
        if (!done) {
            DWORD code = 0;
            HANDLE old = OpenRegular(path_, AccessFlags(access_), ShareFlags(share_), &code);
            handle_ = old == INVALID_HANDLE_VALUE ? nullptr : old;
        }
    }
    if (!done) return false;
    if (handle_) CloseHandle(handle_);
    handle_ = std::exchange(fresh.handle_, nullptr);
    return true;
}

// Seen through Windows' own sharing check: a reader that denies writing is refused while someone
// writes, a writer while someone denies writing.
bool IsFileHeld(const std::string& path) {
    DWORD code = 0;
    win32::Handle reader(OpenRegular(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, &code));
    if (!reader.Valid()) return code == ERROR_SHARING_VIOLATION;
    reader.Reset();
    win32::Handle writer(OpenRegular(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &code));
    return !writer.Valid() && code == ERROR_SHARING_VIOLATION;
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
    win32::Handle file(CreateFileW(Wide(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.Valid() && WriteAll(file.Get(), bytes);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetError(error, ErrorText(ERROR_DIRECTORY));
        return false;
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && IsFileHeld(path)) {
        // A holder denying writes is refused here; one writing alongside is left to the rename.
        DWORD code = 0;
        win32::Handle writer(OpenRegular(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &code));
        if (!writer.Valid() && code == ERROR_SHARING_VIOLATION) {
            SetError(error, std::string(kFileInUse));
            return false;
        }
    }
    FileReplacement fresh;
    if (!fresh.Begin(path, error)) return false;
    fresh.Append(bytes);  // a failed write is told by Commit, with the system's reason
    return fresh.Commit(false, true, error);
}

bool WriteClaim::Claim(const std::string& path, std::string* error) {
    held_.Close();
    path_ = path;
    if (GetFileAttributesW(Wide(path).c_str()) == INVALID_FILE_ATTRIBUTES) return claimed_ = true;
    claimed_ = held_.Open(path, Access::ReadWrite, Share::DenyWrite, error);
    return claimed_;
}

bool WriteClaim::Write(std::string_view bytes, std::string* error) {
    if (!claimed_) {
        SetError(error, ErrorText(ERROR_INVALID_HANDLE));
        return false;
    }
    if (held_.IsOpen()) return held_.Replace(bytes, error);
    FileReplacement fresh;
    if (!fresh.Begin(path_, error)) return false;
    fresh.Append(bytes);  // a failed write is told by Commit, with the system's reason
    return fresh.Commit(true, true, error);
}

FileReplacement::~FileReplacement() { Discard(); }

void FileReplacement::Discard() {
    // Our handle shares deleting, so the name goes now and the file with the handle.
    if (handle_ && !tempName_.empty()) DeleteFileW(Wide(tempName_).c_str());
    if (handle_) CloseHandle(handle_);
    handle_ = nullptr;
    tempName_.clear();
}

// The temporary is always named (Windows has no unnamed files) and held open for the run without
// sharing writes, so no other program writes into it and a later run's cleaning cannot take it
// while it lives; a run that dies leaves it to that cleaning.
bool FileReplacement::Begin(const std::string& path, std::string* error) {
    Discard();
    path_ = path;
    failed_ = false;
    RemoveDeadTemporaries(FolderOf(path));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = RandomTempName(path);
        HANDLE file = CreateFileW(Wide(name).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            handle_ = file;
            tempName_ = std::move(name);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) break;
    }
    SetError(error, LastErrorText());
    return false;
}

std::string FileReplacement::ContentPath() const { return tempName_; }

// Permission bits have no Windows meaning; a file without any write bit becomes read-only.
bool FileReplacement::SetMode(unsigned mode) {
    if (!handle_) return false;
    FILE_BASIC_INFO info{};
    if (!GetFileInformationByHandleEx(handle_, FileBasicInfo, &info, sizeof info)) return false;
    info.FileAttributes = (mode & 0222) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    return SetFileInformationByHandle(handle_, FileBasicInfo, &info, sizeof info) != 0;
}

bool FileReplacement::Append(std::string_view bytes) {
    if (!handle_ || failed_) return false;
    if (!WriteAll(handle_, bytes)) {
        failed_ = true;
        errno_ = static_cast<int>(GetLastError());
    }
    return !failed_;
}

bool FileReplacement::Finish(bool mustBeNew, bool durable, std::string* error) {
    if (handle_ && !failed_ && durable && !FlushFileBuffers(handle_)) {
        failed_ = true;
        errno_ = static_cast<int>(GetLastError());
    }
    return Publish(mustBeNew, error);
}

// Renames the open temporary to the target's name (it stays open: its handle shares deleting).
// A file that must be new is never put over one of that name.
bool FileReplacement::Publish(bool mustBeNew, std::string* error) {
    if (!handle_ || failed_) {
        SetError(error, ErrorText(!handle_ ? ERROR_INVALID_HANDLE : static_cast<DWORD>(errno_)));
        return false;
    }
    // Renamed through a handle of its own: delete access on the handle that stays would stand in
    // the way of every reader that does not share deleting.
    win32::Handle renamer(CreateFileW(Wide(tempName_).c_str(), DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, 0, nullptr));
    if (!renamer.Valid() || !RenameHeld(renamer.Get(), Wide(path_), !mustBeNew)) {
        DWORD code = GetLastError();
        SetError(error, mustBeNew && (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
                            ? std::string(kAppearedMeanwhile)
                            : ErrorText(code));
        SetLastError(code);
        return false;
    }
    tempName_.clear();
    return true;
}

}  // namespace scx::platform
