#include "cli/program_arguments.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/win32/wide.h"

// The C runtime's own split of the wide command line, the one a wide main() gets. Not
// CommandLineToArgvW: shell32 brings user32 and gdi32 into every run under Wine.
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** env, int expandWildcards, int* startInfo);
#endif

namespace scx::cli {

#ifdef _WIN32

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0, startInfo = 0;
    wchar_t** wide = nullptr;
    wchar_t** env = nullptr;
    if (__wgetmainargs(&count, &wide, &env, 0, &startInfo) < 0 || !wide)
        return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(platform::win32::Utf8(wide[i]));
    return args;
}

Utf8Console::Utf8Console() : previous_(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
Utf8Console::~Utf8Console() {
    if (previous_ != 0) SetConsoleOutputCP(previous_);
}

#else

std::vector<std::string> ProgramArguments(int argc, char** argv) { return std::vector<std::string>(argv + 1, argv + argc); }
Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

#endif

}  // namespace scx::cli
