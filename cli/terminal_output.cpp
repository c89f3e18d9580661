#include "cli/terminal_output.h"

#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cstdio>

#include "core/text_util.h"

namespace scx::cli {

std::string EscapeControls(std::string_view text, bool escape) {
    if (!escape) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) {
            out += Format("\\x%02X", c);
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            out += Format("\\u%04X", next);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool StdoutIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

void BinaryStdout() {
    std::fflush(stdout);
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace scx::cli
