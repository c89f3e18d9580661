/*
 * Runs a check with ordinary-user permissions and reports its result. Only when the caller is root
 * does it fork a child that drops its groups, gid and uid to 65534 and returns the result through
 * its exit status.
 */
#include "tests/support/unprivileged.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <grp.h>

namespace scx::test {

bool RunUnprivileged(const std::string& folder, const std::function<bool()>& check) {
    if (geteuid() != 0) return check();
    chmod(folder.c_str(), 0777);
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        bool dropped = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
        _exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    // waitpid is retried until it succeeds, for instance after a signal interrupts it.
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace scx::test
