/*
 * Turns a SheetExport into the bytes of a one-sheet .xlsx workbook with libxlsxwriter. XlsxBytes
 * checks the row count, creates the workbook on the /proc path of a memory-backed file with a
 * fixed creation time, lets SheetWriter lay out the sheet and reads the bytes back after
 * workbook_close. SheetWriter makes every format up front, then Write walks the title, the blocks
 * and the footer, widening columns as it goes; values the sheet_cells parsers refuse become text
 * through CellText.
 */
#include "core/export/xlsx_export.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>

#include "core/export/spreadsheet_export.h"

namespace scx {

namespace {

constexpr size_t kMaxCellBytes = 32767;  // the format's limit for one cell's text
constexpr double kMaxColumnWidth = 80;
// Above this sum of column widths the sheet prints at full size rather than shrunk to one page
// wide.
constexpr double kFitToPageWidth = 200;  // column units; landscape A4 holds about 130

// Decodes one code point and advances `at`, for width counting only: continuation bytes are not
// checked, and a lead byte that starts no sequence, or whose sequence runs past the end, reads as
// its own value. EA B0 80 has length 3 and gives 0xA, then 0x2B0, then 0xAC00.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + static_cast<size_t>(length) > text.size()) length = 1;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) code = (code << 6) | (byte(at + static_cast<size_t>(i)) & 0x3F);
    at += static_cast<size_t>(length);
    return code;
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Length of the well-formed UTF-8 character at `at`, or 0.
size_t CharacterLength(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    // Only leads C2–DF, E0–EF and F0–F4 start a sequence, so stray continuation bytes, C0, C1 and
    // F5 up all return 0.
    const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    const unsigned char second = byte(at + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;  // overlong, a surrogate, or past U+10FFFF
    return length;
}

// The text of a cell: malformed UTF-8 (a file name from a foreign disk) as U+FFFD, so the sheet
// stays well-formed XML, and at most the cell limit, cut between characters.
std::string CellText(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (size_t at = 0; at < value.size();) {
        const size_t length = CharacterLength(value, at);
        // A malformed byte becomes the three-byte U+FFFD and only that byte is skipped, so the
        // result can reach three times the input; "\xC3(" gives U+FFFD then "(".
        const std::string_view piece = length ? value.substr(at, length) : std::string_view("\xEF\xBF\xBD");
        // The loop stops before the first piece that would pass the limit, so the cut never splits
        // a character.
        if (text.size() + piece.size() > kMaxCellBytes) break;
        text += piece;
        at += length ? length : 1;
    }
    return text;
}

// The width of a value as its column shows it: a number with thousands grouped has the commas too.
int ShownWidth(const SheetColumn& column, std::string_view value) {
    // Example: "-1234567.5" in a "#,##0.0" column is 10 wide; 7 digits precede the point once the
    // minus is dropped, (7 - 1) / 3 = 2 commas, width 12.
    int width = SheetTextWidth(value);
    if (column.kind == SheetCellKind::kNumber && column.numberFormat.find(',') != std::string_view::npos) {
        size_t digits = value.find('.') == std::string_view::npos ? value.size() : value.find('.');
        if (!value.empty() && value[0] == '-') --digits;
        if (digits > 0) width += static_cast<int>((digits - 1) / 3);
    }
    return width;
}

class SheetWriter {
public:
    // Every format is made on the workbook once, here; plain_ and bold_ each also hold one number
    // format per column, which WriteCell picks by column index.
    SheetWriter(lxw_workbook* book, const SheetExport& sheet) : book_(book), sheet_(sheet) {
        title_ = NewFormat([](lxw_format* f) {
            format_set_bold(f);
            format_set_font_size(f, 14);
        });
        heading_ = NewFormat([](lxw_format* f) { format_set_bold(f); });
        caption_ = NewFormat([](lxw_format* f) {
            format_set_bold(f);
            format_set_bg_color(f, 0xFFBF02);  // the frame's caption colour
            format_set_border(f, LXW_BORDER_THIN);
            format_set_align(f, LXW_ALIGN_CENTER);
        });
        plain_ = MakeStyles(false);
        bold_ = MakeStyles(true);
    }

    bool Write(std::string* error) {
        // The title names the sheet; a title a sheet name cannot carry leaves the default name.
        lxw_worksheet* ws = workbook_validate_sheet_name(book_, sheet_.title.c_str()) == LXW_NO_ERROR
                                ? workbook_add_worksheet(book_, sheet_.title.c_str())
                                : workbook_add_worksheet(book_, nullptr);
        if (!ws) return Fail(error, "the sheet could not be added");
        const auto columns = static_cast<lxw_col_t>(sheet_.columns.size());
        std::vector<int> widths(sheet_.columns.size(), 0);
        lxw_row_t row = 0;
        if (!Check(worksheet_write_string(ws, row++, 0, CellText(sheet_.title).c_str(), title_), error))
            return false;
        std::optional<lxw_row_t> firstCaption;
        for (size_t b = 0; b < sheet_.blocks.size(); ++b) {
            const SheetBlock& block = sheet_.blocks[b];
            if (b > 0) ++row;  // an empty row between blocks
            if (!block.heading.empty() &&
                !Check(worksheet_write_string(ws, row++, 0, CellText(block.heading).c_str(), heading_), error))
                return false;
            // Only the first block's caption row is kept: panes freeze below it and the autofilter
            // starts on it.
            if (!firstCaption) firstCaption = row;
            for (lxw_col_t c = 0; c < columns; ++c) {
                std::string caption(sheet_.columns[c].caption);
                widths[c] = std::max(widths[c], SheetTextWidth(caption));
                if (!Check(worksheet_write_string(ws, row, c, caption.c_str(), caption_), error)) return false;
            }
            ++row;
            if (!WriteRows(ws, block.rows, row, widths, false, error)) return false;
        }
        // The last row of the last block; the footer comes after it and so stays outside the
        // filter, so sorting the filtered rows leaves the totals where they are.
        const lxw_row_t filterEnd = row - 1;
        if (!WriteRows(ws, sheet_.footer, row, widths, true, error)) return false;
        double total = 0;
        for (lxw_col_t c = 0; c < columns; ++c) {
            // Widest value plus 2, capped: a widest value of 12 gives 14, one of 100 gives 80.
            const double width = std::min(kMaxColumnWidth, widths[c] + 2.0);
            worksheet_set_column(ws, c, c, width, nullptr);
            total += width;
        }
        // Printed on A4 across, on the page's width when that shrinks the text by a third at most.
        worksheet_set_paper(ws, 9);
        worksheet_set_landscape(ws);
        // A height of 0 leaves the number of pages down free.
        if (total <= kFitToPageWidth) worksheet_fit_to_pages(ws, 1, 0);
        // Without blocks there is no caption row, so no panes or filter are set; otherwise the
        // rows up to and including the first caption row stay in view.
        if (firstCaption && columns > 0) {
            worksheet_freeze_panes(ws, *firstCaption + 1, 0);
            if (!Check(worksheet_autofilter(ws, *firstCaption, 0, std::max(*firstCaption, filterEnd), columns - 1), error))
                return false;
        }
        return true;
    }

private:
    template <typename Style>
    lxw_format* NewFormat(Style style) {
        lxw_format* format = workbook_add_format(book_);
        style(format);
        return format;
    }
    // The cell formats of data rows, or of the bold totals.
    struct Styles {
        lxw_format* text;
        lxw_format* date;
        lxw_format* kilobytes;
        lxw_format* megabytes;
        std::vector<lxw_format*> numbers;  // per column
    };
    Styles MakeStyles(bool bold) {
        auto cell = [&](const std::string& numberFormat) {
            return NewFormat([&](lxw_format* f) {
                format_set_border(f, LXW_BORDER_THIN);
                if (bold) format_set_bold(f);
                if (!numberFormat.empty()) format_set_num_format(f, numberFormat.c_str());
            });
        };
        // A size keeps its unit in the format, not the value: "3.0 MB" is stored as 3 under 0.0"
        // MB".
        Styles s{cell(""), cell("yyyy-mm-dd"), cell("0.0\" KB\""), cell("0.0\" MB\""), {}};
        for (const SheetColumn& column : sheet_.columns) s.numbers.push_back(cell(std::string(column.numberFormat)));
        return s;
    }

    bool WriteRows(lxw_worksheet* ws, const std::vector<std::vector<std::string>>& rows, lxw_row_t& row,
                   std::vector<int>& widths, bool bold, std::string* error) {
        for (const auto& values : rows) {
            // Values past the last column are dropped, and a short row leaves its remaining cells
            // unwritten.
            for (lxw_col_t c = 0; c < widths.size() && c < values.size(); ++c) {
                // A total's text runs on over the empty cells beside it; a number must fit.
                if (!bold || sheet_.columns[c].kind != SheetCellKind::kText)
                    widths[c] = std::max(widths[c], ShownWidth(sheet_.columns[c], values[c]));
                if (!Check(WriteCell(ws, row, c, values[c], bold), error)) return false;
            }
            // `row` is the caller's: it ends one past the last row written, which Write uses for
            // the next block and for filterEnd.
            ++row;
        }
        return true;
    }

    // Text stays a string cell whatever it begins with: "=", "+", "-" or "@" never become a formula.
    lxw_error WriteCell(lxw_worksheet* ws, lxw_row_t row, lxw_col_t column, const std::string& value, bool bold) {
        const Styles& s = bold ? bold_ : plain_;
        // A value its parser refuses falls through to the text path, so a "-" in a date column is
        // written as a string.
        switch (sheet_.columns[column].kind) {
            case SheetCellKind::kNumber:
                if (auto number = PlainNumber(value)) return worksheet_write_number(ws, row, column, *number, s.numbers[column]);
                break;
            case SheetCellKind::kDate:
                if (auto date = PlainDate(value)) {
                    lxw_datetime day{date->year, date->month, date->day, 0, 0, 0};
                    return worksheet_write_datetime(ws, row, column, &day, s.date);
                }
                break;
            case SheetCellKind::kSize:
                if (auto size = PlainSize(value))
                    return worksheet_write_number(ws, row, column, size->value, size->megabytes ? s.megabytes : s.kilobytes);
                break;
            case SheetCellKind::kText: break;
        }
        if (value.empty()) return worksheet_write_blank(ws, row, column, s.text);
        return worksheet_write_string(ws, row, column, CellText(value).c_str(), s.text);
    }

    static bool Fail(std::string* error, std::string_view why) {
        if (error) *error = why;
        return false;
    }
    static bool Check(lxw_error result, std::string* error) {
        // On success Fail is not reached and `error` stays untouched; otherwise it gets the
        // library's message for the code.
        return result == LXW_NO_ERROR || Fail(error, lxw_strerror(result));
    }

    lxw_workbook* book_;
    // The writer must not outlive the SheetExport; XlsxBytes uses it as a temporary within one
    // expression.
    const SheetExport& sheet_;
    lxw_format* title_;
    lxw_format* heading_;
    lxw_format* caption_;
    Styles plain_;
    Styles bold_;
};

// The workbook is made in a file without a name (memfd), reached by the library through its
// /proc/self/fd path: nothing is left behind when the process dies while it writes. The library's
// own scratch files are unnamed too (it unlinks them as it makes them).
class AnonymousFile {
public:
    // A failed memfd_create leaves fd_ at -1, which IsOpen reports and the destructor skips.
    AnonymousFile() : fd_(memfd_create("scx-xlsx", MFD_CLOEXEC)) {}
    ~AnonymousFile() {
        if (fd_ >= 0) close(fd_);
    }
    AnonymousFile(const AnonymousFile&) = delete;
    AnonymousFile& operator=(const AnonymousFile&) = delete;
    bool IsOpen() const { return fd_ >= 0; }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }
    bool ReadAll(std::string& bytes) const {
        bytes.clear();
        char buffer[65536];
        // pread from offset 0 reads from the start whatever the descriptor's own offset; an
        // interrupted read is retried, and any other error returns false with errno left for the
        // caller.
        for (off_t at = 0;;) {
            ssize_t n = pread(fd_, buffer, sizeof buffer, at);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            bytes.append(buffer, static_cast<size_t>(n));
            at += n;
        }
    }

private:
    int fd_;
};

}  // namespace

int SheetTextWidth(std::string_view utf8) {
    int width = 0;
    // "가a" gives 2 + 1 = 3.
    for (size_t at = 0; at < utf8.size();) width += IsWide(NextCodePoint(utf8, at)) ? 2 : 1;
    return width;
}

bool XlsxBytes(const SheetExport& sheet, std::string& bytes, std::string* error, std::time_t created) {
    // An upper bound checked before any work: per block 2 rows for a gap and a heading even when
    // they are absent, 1 for captions, plus its rows; one block of 10 rows and 2 footer rows give
    // 1 + 13 + 2 = 16.
    size_t rows = 1;
    for (const SheetBlock& block : sheet.blocks) rows += 2 + 1 + block.rows.size();
    rows += sheet.footer.size();
    if (rows > LXW_ROW_MAX) {
        if (error) *error = "more rows than a sheet holds";
        return false;
    }
    AnonymousFile file;
    if (!file.IsOpen()) {
        if (error) *error = std::string("a file in memory for the workbook: ") + std::strerror(errno);
        return false;
    }
    const std::string path = file.Path();
    const char* base = std::getenv("TMPDIR");
    // TMPDIR when set and not empty, else /tmp; `scratch` lives until the function returns, after
    // workbook_close, so the pointer in options stays valid.
    std::string scratch = base && *base ? base : "/tmp";
    lxw_workbook_options options{};
    options.tmpdir = scratch.data();
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    if (!book) {
        if (error) *error = "the workbook could not be made";
        return false;
    }
    lxw_doc_properties properties{};
    properties.created = created;
    bool ok = workbook_set_properties(book, &properties) == LXW_NO_ERROR;
    if (!ok && error) *error = "the workbook's properties could not be set";
    ok = ok && SheetWriter(book, sheet).Write(error);
    // Called whether or not writing failed; its own error is reported only when nothing failed
    // before, so the first failure's reason is the one kept.
    lxw_error closed = workbook_close(book);  // also frees the workbook
    if (ok && closed != LXW_NO_ERROR) {
        if (error) *error = lxw_strerror(closed);
        ok = false;
    }
    if (!ok) return false;
    // Read back only after workbook_close has written the file; the memory file's descriptor
    // closes when `file` goes out of scope.
    if (file.ReadAll(bytes)) return true;
    if (error) *error = std::string("the workbook could not be read back: ") + std::strerror(errno);
    return false;
}

}  // namespace scx
