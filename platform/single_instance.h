#pragma once
// One program per user: a named lock held on a file in the user's runtime folder
// ($XDG_RUNTIME_DIR, else /tmp/scrutinex-UID, which must be the user's own folder of mode 0700 and
// is made so when missing). The lock is an flock, so it goes with the process that held it, also
// when that process crashed; the file may stay behind and is reused. On Windows it is a named
// mutex of the user's session, which goes with its process the same way.

#include <string>
#include <string_view>

namespace scx::platform {

class SingleInstanceLock {
public:
    explicit SingleInstanceLock(std::string_view name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the lock (or the lock file cannot be made in a sound
    // folder: the program runs unguarded rather than not at all). False when another process
    // holds it, or when the folder is not the user's alone: Error() then says why.
    bool Acquire();
    bool AlreadyRunning() const { return alreadyRunning_; }
    const std::string& Error() const { return error_; }
    const std::string& LockPath() const { return path_; }

private:
    std::string path_;
    std::string error_;
#ifndef _WIN32
    std::string folder_;
    bool checkFolder_ = false;  // the fallback in /tmp, which anyone could have made first
#endif
#ifdef _WIN32
    void* handle_ = nullptr;  // the named mutex, owned
#else
    int fd_ = -1;
#endif
    bool alreadyRunning_ = false;
};

#ifndef _WIN32
// Why `folder` cannot hold a user's lock safely (it is not a folder, is a symbolic link, belongs
// to another user or others may enter it); empty when it can. A missing folder is made, mode 0700.
std::string PrivateFolderProblem(const std::string& folder);
#endif

}  // namespace scx::platform
