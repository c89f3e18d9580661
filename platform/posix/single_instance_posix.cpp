#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace scx::platform {
namespace {

std::string RuntimeFolder(bool& shared) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    shared = !(runtime && *runtime);
    if (!shared) {
        std::string folder = runtime;
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }
    return "/tmp/scrutinex-" + std::to_string(getuid());
}

}  // namespace

// A folder in /tmp may have been made by someone else first: whoever owns it could hold the lock
// (no start at all) or listen on the hand-off socket beside it (and receive the paths handed
// over). So it must be a real folder of ours that nobody else may enter; nothing is mended
// silently, the reason is told instead.
std::string PrivateFolderProblem(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return folder + ": cannot be made (" + std::strerror(errno) + ")";
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return folder + ": " + std::strerror(errno);
    if (S_ISLNK(st.st_mode)) return folder + " is a symbolic link, not a folder of this user's own";
    if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
    if (st.st_uid != ::geteuid())
        return folder + " belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    if (st.st_mode & 077) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return folder + " is open to other users (mode " + mode + ", 0700 wanted)";
    }
    return {};
}

SingleInstanceLock::SingleInstanceLock(std::string_view name) {
    bool shared = false;
    folder_ = RuntimeFolder(shared);
    checkFolder_ = shared;
    path_ = folder_ + "/" + std::string(name) + ".lock";
}

SingleInstanceLock::~SingleInstanceLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool SingleInstanceLock::Acquire() {
    if (fd_ >= 0) return true;
    if (checkFolder_) {
        std::string problem = PrivateFolderProblem(folder_);
        if (!problem.empty()) {
            error_ = problem + "; the lock cannot be kept there safely (remove it, or set XDG_RUNTIME_DIR)";
            return false;
        }
    }
    int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        alreadyRunning_ = errno == EWOULDBLOCK;
        ::close(fd);
        return !alreadyRunning_;
    }
    fd_ = fd;
    return true;
}

}  // namespace scx::platform
