#pragma once
// Text of the HTML pages and spreadsheet files: escaping of values, the code page 949 encoding,
// and pages written a slice at a time.

#include <functional>
#include <string>
#include <string_view>

namespace scx {

// Values from inspected PCs (version strings of any file) go into pages and cells; escaping keeps
// markup and script in them from reaching the browser or the spreadsheet program.
// Appends `value` with "&", "<" and ">" written as "&amp;", "&lt;" and "&gt;".
void AppendEscaped(std::string& out, std::string_view value);
std::string EscapeHtml(std::string_view value);

// The code page 949 bytes of a whole page.
std::string PageBytes(std::string_view page);

// Where a page builder puts its text, in the page's encoding: UTF-8 (a page kept in memory) or
// code page 949 (a page written to a file), converted as it is added, so the page is walked once.
// The builder adds text and calls Spill at row ends, which hands the text on to `sink` once it has
// grown past a slice, so a page of hundreds of megabytes never sits in memory whole; Finish hands
// on the rest. Pieces a page repeats on many rows are converted once (Encoded) and then added as
// they are (AddEncoded).
class PageOut {
public:
    enum class Encoding { kUtf8, kCp949 };
    PageOut(Encoding encoding, std::function<void(std::string_view)> sink);

    // UTF-8 text, which must not end inside a character.
    void Add(std::string_view utf8);
    // A value, escaped as AppendEscaped escapes it.
    void AddEscaped(std::string_view utf8);
    // Text already in the page's encoding: from Encoded, or plain ASCII.
    void AddEncoded(std::string_view text) { text_.append(text); }
    // `utf8` in the page's encoding.
    std::string Encoded(std::string_view utf8);

    void Spill() {
        if (text_.size() >= kSlice) Finish();
    }
    void Finish() {
        sink_(text_);
        text_.clear();
    }

private:
    // A slice stays within the processor's cache until the sink has taken it.
    static constexpr size_t kSlice = 256 << 10;
    Encoding encoding_;
    std::function<void(std::string_view)> sink_;
    std::string text_;
};

}  // namespace scx
