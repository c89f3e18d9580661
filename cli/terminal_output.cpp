/*
 * Makes inspected text safe to print. Escaped rewrites C0 controls, DEL and UTF-8-encoded C1
 * controls as visible escapes. EscapeControls and LineValue decide whether line breaks are escaped
 * as well or, off a terminal, turned into spaces.
 */
#include "cli/terminal_output.h"

#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cstdio>

#include "core/text_util.h"

namespace scx::cli {

namespace {

bool BreaksLine(unsigned char c) { return c == '\t' || c == '\r' || c == '\n'; }

std::string Escaped(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // With keepLineBreaks, only TAB, CR and LF pass through among bytes below 0x20.
        if ((c < 0x20 && !(keepLineBreaks && BreaksLine(c))) || c == 0x7F) {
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

}  // namespace

std::string EscapeControls(std::string_view text, bool escape) {
    return escape ? Escaped(text, true) : std::string(text);
}

std::string LineValue(std::string_view value, bool terminal) {
    if (terminal) return Escaped(value, false);
    std::string out(value);
    for (char& c : out)
        if (BreaksLine(static_cast<unsigned char>(c))) c = ' ';
    return out;
}

bool StdoutIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

void BinaryStdout() {
    // Pending stdout output is flushed before the mode changes.
    std::fflush(stdout);
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace scx::cli
