#include "platform/single_instance.h"

#include "platform/win32/wide.h"

namespace scx::platform {

// A named mutex in the session's namespace: one program per logged-on user, released by Windows
// when its holder ends, also after a crash. LockPath is the mutex's name.
SingleInstanceLock::SingleInstanceLock(std::string_view name) : path_("Local\\scrutinex-" + std::string(name)) {}

SingleInstanceLock::~SingleInstanceLock() {
    if (handle_) {
        ReleaseMutex(handle_);
        CloseHandle(handle_);
    }
}

bool SingleInstanceLock::Acquire() {
    if (handle_) return true;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, win32::Wide(path_).c_str());
    if (!mutex) return true;  // run unguarded rather than not at all
    DWORD wait = WaitForSingleObject(mutex, 0);
    if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) {
        alreadyRunning_ = wait == WAIT_TIMEOUT;
        CloseHandle(mutex);
        return !alreadyRunning_;
    }
    handle_ = mutex;
    return true;
}

}  // namespace scx::platform
