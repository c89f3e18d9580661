#pragma once
// Permission checks that hold as root too: root reads and writes a mode-0444 or mode-000 file
// anyway, so there a check runs in a child process that has dropped to the user "nobody".

#include <functional>
#include <string>

namespace scx::test {

// Runs `check` as an ordinary user and returns what it returned: in this process when it is not
// root, else in a forked child running as nobody (uid and gid 65534). `folder` is opened to
// everyone first (the folders above it must let everyone pass, as the temporary folder does).
bool RunUnprivileged(const std::string& folder, const std::function<bool()>& check);

}  // namespace scx::test
