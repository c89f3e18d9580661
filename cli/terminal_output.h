#pragma once
// What a verb prints of a file's content: on a terminal, control characters in it (an escape
// sequence in a product name) would steer the terminal, so there they are shown escaped.

#include <string>
#include <string_view>

namespace scx::cli {

// The text with every control character but TAB, CR and LF written as "\xHH" (C1 controls, which
// some terminals obey in UTF-8, as "\u00HH"); unchanged when `escape` is false.
std::string EscapeControls(std::string_view text, bool escape = true);

// A value read from an inspected file, printed as the value of a line or the cell of a table: on a
// terminal escaped as EscapeControls escapes, TAB, CR and LF too ("\x09", "\x0D", "\x0A"), so the
// value stays on its line; elsewhere its bytes as they are, but TAB, CR and LF, which would break
// the line or the row, made spaces.
std::string LineValue(std::string_view value, bool terminal);

// True when standard output is a terminal.
bool StdoutIsTerminal();

// Standard output passes bytes as they are, for a file's content: Windows' text mode would write
// each line feed as CR LF, doubling the CR of a record's CR LF.
void BinaryStdout();

}  // namespace scx::cli
