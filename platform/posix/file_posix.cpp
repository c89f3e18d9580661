#include "platform/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/temp_names.h"

namespace scx::platform {
namespace {

// Lock bytes far past the end of any record file; the locks never touch real content.
constexpr off_t kWriterByte = 0x7FFFFFFF00LL;
constexpr off_t kDenyWriteByte = kWriterByte + 1;


bool LockByte(int fd, off_t byte, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool LockShared(int fd, off_t byte) { return LockByte(fd, byte, F_RDLCK); }

// True when another open file description holds a lock on `byte`.
bool HeldByOthers(int fd, off_t byte) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A named temporary carries a lock on this byte while its run lives; a leftover without it is a
// dead run's and may go.
constexpr off_t kTempInUseByte = kWriterByte + 2;


// Removes the temporaries of dead runs from `folder`: our naming, our user, a regular file, and
// no live run's mark (taken here exclusively while it is checked and removed).
void RemoveDeadTemporaries(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const int dfd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (!IsTempName(entry->d_name)) continue;
        int fd = openat(dfd, entry->d_name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {}, now {};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            LockByte(fd, kTempInUseByte, F_WRLCK) &&
            fstatat(dfd, entry->d_name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == st.st_ino &&
            now.st_dev == st.st_dev)
            unlinkat(dfd, entry->d_name, 0);
        close(fd);
    }
    closedir(dir);
}


mode_t NewFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Where a write of `path` goes: a link is written through into the file it names (the link
// stays a link), and what is there must be a regular file or nothing yet. A device, a pipe or a
// folder is never replaced (as root, a rename would put a file in place of /dev/full).
bool WriteTarget(const std::string& path, std::string& target, std::string* error) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(target.c_str(), &st) != 0) return true;  // a new name; a folder missing fails later
        if (S_ISREG(st.st_mode)) return true;
        if (!S_ISLNK(st.st_mode)) {
            SetError(error, S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file");
            return false;
        }
        std::string link(4096, '\0');
        const ssize_t n = readlink(target.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<size_t>(n) >= link.size()) {
            SetError(error, LastErrorText());
            return false;
        }
        link.resize(static_cast<size_t>(n));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    SetError(error, std::strerror(ELOOP));
    return false;
}

}  // namespace

std::string LastErrorText() { return std::strerror(errno); }

LockedFile::~LockedFile() { Close(); }

LockedFile::LockedFile(LockedFile&& other) noexcept { *this = std::move(other); }

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        access_ = other.access_;
        share_ = other.share_;
        writeError_ = other.writeError_;
    }
    return *this;
}

bool LockedFile::Open(const std::string& path, Access access, Share share, std::string* error) {
    Close();
    // Non-blocking, so a FIFO or device is refused below instead of waited on at the open.
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = open(path.c_str(), (access == Access::Read ? O_RDONLY : O_RDWR) | flags);
    int writeError = 0;
    if (fd < 0 && access == Access::ReadWrite && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A file we may only read (mode 0444, a read-only medium, another user's file) is still
        // read; writing it back fails with this reason.
        writeError = errno;
        access = Access::Read;
        fd = open(path.c_str(), O_RDONLY | flags);
    }
    if (fd < 0) {
        SetError(error, LastErrorText());
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        SetError(error, S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file");
        close(fd);
        return false;
    }
    // Take our own marks first, then look for conflicting ones: two openers racing both fail
    // rather than both succeed.
    bool ok = true;
    if (access == Access::ReadWrite) ok = LockShared(fd, kWriterByte);
    if (ok && share == Share::DenyWrite) ok = LockShared(fd, kDenyWriteByte);
    if (ok && access == Access::ReadWrite && HeldByOthers(fd, kDenyWriteByte)) ok = false;
    if (ok && share == Share::DenyWrite && HeldByOthers(fd, kWriterByte)) ok = false;
    if (!ok) {
        SetError(error, std::string(kFileInUse));
        close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    access_ = access;
    share_ = share;
    writeError_ = writeError;
    return true;
}

void LockedFile::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

std::optional<std::uint64_t> LockedFile::Size() const {
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

bool LockedFile::ReadAt(std::uint64_t offset, std::size_t length, std::string& out) const {
    out.resize(length);
    size_t done = 0;
    while (done < length) {
        ssize_t n = pread(fd_, out.data() + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;  // the end of the file (it may have shrunk meanwhile)
        done += static_cast<size_t>(n);
    }
    out.resize(done);
    return true;
}

bool LockedFile::Replace(std::string_view bytes, std::string* error) {
    if (fd_ < 0) {
        SetError(error, std::strerror(EBADF));
        return false;
    }
    if (access_ != Access::ReadWrite) {
        SetError(error, std::strerror(writeError_ ? writeError_ : EACCES));
        return false;
    }
    struct stat st {};
    mode_t mode = fstat(fd_, &st) == 0 ? (st.st_mode & 07777) : NewFileMode();
    FileReplacement fresh;
    if (!fresh.Begin(path_, error)) return false;
    // The new file carries our marks before it takes the name, so it is never unguarded; the
    // marks go with its open file description, which we keep.
    bool marked = (access_ != Access::ReadWrite || LockShared(fresh.fd_, kWriterByte)) &&
                  (share_ != Share::DenyWrite || LockShared(fresh.fd_, kDenyWriteByte));
    if (!marked || !fresh.SetMode(mode)) {
        SetError(error, LastErrorText());
        return false;
    }
    // Once the new file has the name, the write is done: nothing after it can fail.
    fresh.Append(bytes);  // a failed write is told by Finish, with the system's reason
    if (!fresh.Finish(false, true, error)) return false;
    close(fd_);
    fd_ = std::exchange(fresh.fd_, -1);
    return true;
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = WriteAll(fd, bytes);
    return close(fd) == 0 && written;
}

bool IsFileHeld(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    bool held = HeldByOthers(fd, kWriterByte) || HeldByOthers(fd, kDenyWriteByte);
    close(fd);
    return held;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    mode_t mode = NewFileMode();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        struct stat st {};
        bool busy = HeldByOthers(fd, kDenyWriteByte);
        bool isDir = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        if (!isDir) mode = st.st_mode & 07777;
        close(fd);
        if (busy || isDir) {
            SetError(error, busy ? std::string(kFileInUse) : std::strerror(EISDIR));
            return false;
        }
    }
    FileReplacement fresh;
    if (!fresh.Begin(path, error)) return false;
    if (!fresh.SetMode(mode)) {
        SetError(error, LastErrorText());
        return false;
    }
    fresh.Append(bytes);  // a failed write is told by Commit, with the system's reason
    return fresh.Commit(false, true, error);
}

bool WriteClaim::Claim(const std::string& path, std::string* error) {
    held_.Close();
    path_ = path;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return claimed_ = true;
    // Open refuses a folder, pipe or device without waiting on it.
    claimed_ = held_.Open(path, Access::ReadWrite, Share::DenyWrite, error);
    return claimed_;
}

bool WriteClaim::Write(std::string_view bytes, std::string* error) {
    if (!claimed_) {
        SetError(error, std::strerror(EBADF));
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
    if (!tempName_.empty()) unlink(tempName_.c_str());
    tempName_.clear();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

bool FileReplacement::Begin(const std::string& path, std::string* error) {
    Discard();
    failed_ = false;
    if (!WriteTarget(path, path_, error)) return false;
    const std::string folder = FolderOf(path_);
    RemoveDeadTemporaries(folder);
#ifdef O_TMPFILE
    // An unnamed file is named later through /proc, so it is used only where /proc is there.
    if (access("/proc/self/fd", X_OK) == 0) {
        fd_ = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            fchmod(fd_, NewFileMode());
            return true;
        }
    }
#endif
    // Named: marked in use at once. A cleaner that removed the name before the mark leaves the
    // file unlinked, so the name is checked after marking and another one taken.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = path_ + ".XXXXXX" + std::string(kTempSuffix);
        int fd = mkostemps(name.data(), static_cast<int>(kTempSuffix.size()), O_CLOEXEC);
        if (fd < 0) break;
        struct stat st {};
        if (LockShared(fd, kTempInUseByte) && fstat(fd, &st) == 0 && st.st_nlink > 0) {
            fchmod(fd, NewFileMode());
            fd_ = fd;
            tempName_ = std::move(name);
            return true;
        }
        close(fd);
    }
    SetError(error, LastErrorText());
    return false;
}

std::string FileReplacement::ContentPath() const {
    if (!tempName_.empty() || fd_ < 0) return tempName_;
    return "/proc/self/fd/" + std::to_string(fd_);  // an unnamed file is made only where /proc is
}

bool FileReplacement::SetMode(unsigned mode) { return fd_ >= 0 && fchmod(fd_, static_cast<mode_t>(mode)) == 0; }

bool FileReplacement::Append(std::string_view bytes) {
    if (fd_ < 0 || failed_) return false;
    if (!WriteAll(fd_, bytes)) {
        failed_ = true;
        errno_ = errno;
    }
    return !failed_;
}

bool FileReplacement::Finish(bool mustBeNew, bool durable, std::string* error) {
    if (fd_ >= 0 && !failed_ && durable && fsync(fd_) != 0) {
        failed_ = true;
        errno_ = errno;
    }
    if (!Publish(mustBeNew, error)) return false;
    if (durable) {
        int dir = open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            fsync(dir);
            close(dir);
        }
    }
    return true;
}

// Gives the temporary the target's name; the open file stays ours (Replace keeps it).
bool FileReplacement::Publish(bool mustBeNew, std::string* error) {
    if (fd_ < 0 || failed_) {
        SetError(error, std::strerror(fd_ < 0 ? EBADF : errno_));
        return false;
    }
    if (tempName_.empty()) {
        // An unnamed file gets its name through /proc: the target's at once when it must be new,
        // else a temporary name first (same file, so its marks stay), renamed over the target.
        std::string self = "/proc/self/fd/" + std::to_string(fd_);
        if (mustBeNew) {
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path_.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
            SetError(error, errno == EEXIST ? std::string(kAppearedMeanwhile) : LastErrorText());
            return false;
        }
        if (!LockShared(fd_, kTempInUseByte)) {
            SetError(error, LastErrorText());
            return false;
        }
        for (int attempt = 0; attempt < 100 && tempName_.empty(); ++attempt) {
            std::string name = RandomTempName(path_);
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                tempName_ = std::move(name);
            else if (errno != EEXIST)
                break;
        }
        if (tempName_.empty()) {
            SetError(error, LastErrorText());
            return false;
        }
    }
    bool ok = mustBeNew ? link(tempName_.c_str(), path_.c_str()) == 0 : rename(tempName_.c_str(), path_.c_str()) == 0;
    if (!ok) {
        SetError(error, mustBeNew && errno == EEXIST ? std::string(kAppearedMeanwhile) : LastErrorText());
        return false;
    }
    if (mustBeNew) unlink(tempName_.c_str());
    tempName_.clear();
    return true;
}

}  // namespace scx::platform
