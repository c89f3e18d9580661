#pragma once
// What a verb prints of a file's content: on a terminal, control characters in it (an escape
// sequence in a product name) would steer the terminal, so there they are shown escaped.

#include <string>
#include <string_view>

namespace scx::cli {

// The text with every control character but TAB, CR and LF written as "\xHH" (C1 controls, which
// some terminals obey in UTF-8, as "\u00HH"); unchanged when `escape` is false.
std::string EscapeControls(std::string_view text, bool escape = true);

// True when standard output is a terminal.
bool StdoutIsTerminal();

// Standard output passes bytes as they are, for a file's content: Windows' text mode would write
// each line feed as CR LF, doubling the CR of a record's CR LF.
void BinaryStdout();

}  // namespace scx::cli
