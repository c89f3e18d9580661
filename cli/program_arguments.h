#pragma once
// The program's arguments as UTF-8, and a console that shows UTF-8. On Windows the arguments come
// from the wide command line (main's are in the ANSI code page, which loses what 949 cannot
// write) and the console's output code page is UTF-8 while scx runs; elsewhere both already are.

#include <string>
#include <vector>

namespace scx::cli {

// The arguments after the program's name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned previous_ = 0;
};

}  // namespace scx::cli
