/*
 * Builds the .xls frame's HTML pieces and saves a finished page under a fresh, time-stamped name.
 * Callers join ExportHead and the header and data rows into one text; WriteSpreadsheetExport
 * converts it to code page 949 and hands it to WriteNewExportFile, which tries numbered names
 * through WriteNewFile until one is free, and AnnounceExport turns the resulting path into a
 * message.
 */
#include "core/export/spreadsheet_export.h"

#include <cstring>
#include <filesystem>

#include "base/fs_path.h"
#include "core/text_util.h"
#include "platform/file.h"
#include "platform/temp_names.h"
#include "core/export/html_text.h"

namespace scx {

std::string ExportHead(std::string_view title, int titleSpan) {
    std::string head = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">";
    head += kTextCellRule;
    head += Format("<table><tr><td colspan=%d align=left><font size=4><bold>", titleSpan);
    AppendEscaped(head, title);
    head += "</td></tr></table>";
    return head;
}

void AppendExportHeaderRow(std::string& body, const std::vector<std::string_view>& captions) {
    body += "<tr>";
    for (std::string_view caption : captions) {
        body += "<td bgcolor=ffbf02>";
        body += caption;
        body += "</td>";
    }
    body += "</tr>";
}

void AppendExportDataRow(std::string& body, const std::vector<SheetColumn>& columns,
                         const std::vector<std::string_view>& values, std::string_view rowEnd) {
    body += "<tr>";
    for (size_t c = 0; c < values.size(); ++c) {
        const std::string_view value = values[c];
        // Values past the last column have no kind, so they are never typed. Only nonempty values
        // get the text attributes: a "-" in a date column is marked text, while an empty value
        // stays a plain cell.
        const bool typed = c < columns.size() && IsTypedValue(columns[c], value);
        body += "<td";
        if (!typed && !value.empty()) body += kTextCellAttributes;
        body += '>';
        AppendEscaped(body, value);
        body += "</td>";
    }
    body += "</tr>";
    body += rowEnd;
}

std::string_view ExportExtension(ExportFormat format) { return format == ExportFormat::kXlsx ? ".xlsx" : ".xls"; }

std::string ExportFileName(const std::string& folder, std::string_view title, const std::tm& when,
                           std::string_view extension) {
    std::string dir = folder;
    // An empty folder gets no separator, so the bare file name comes back.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
    return dir + std::string(title) + "_" +
           Format("%d년%02d월%02d일", when.tm_year + 1900, when.tm_mon + 1, when.tm_mday) +
           Format("%02d시%02d분%02d초", when.tm_hour, when.tm_min, when.tm_sec) + std::string(extension);
}

namespace {

// Writes `bytes` all or nothing under `path` when no file has that name. False with `taken` when
// one has (the caller tries the next name), else with the system's reason.
bool WriteNewFile(const std::string& path, const std::string& bytes, bool& taken, std::string& reason) {
    std::error_code ignored;
    // Checking is_symlink too makes a link that points nowhere count as taken, since exists
    // follows links.
    taken = std::filesystem::exists(FsPath(path), ignored) || std::filesystem::is_symlink(FsPath(path), ignored);
    if (taken) return false;
    platform::FileReplacement fresh;
    if (!fresh.Begin(path, &reason)) return false;
    fresh.Append(bytes);  // a failed write is told by Commit
    if (fresh.Commit(true, true, &reason)) return true;
    // A name that appeared between the check above and Commit counts as taken, so the caller moves
    // on to the next name.
    taken = reason == platform::kAppearedMeanwhile;
    return false;
}

}  // namespace

std::string WriteNewExportFile(const std::string& folder, std::string_view title, std::string_view extension,
                               const std::string& bytes, std::time_t now, std::string* error) {
    std::tm local{};
    localtime_r(&now, &local);
    std::string first = ExportFileName(folder, title, local, extension);
    // Later attempts insert "_N" between this stem and the extension, up to "_999".
    std::string stem = first.substr(0, first.size() - extension.size());
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string path = attempt == 1 ? first : stem + Format("_%d", attempt) + std::string(extension);
        bool taken = false;
        std::string reason;
        if (WriteNewFile(path, bytes, taken, reason)) return path;
        // Any failure but a taken name ends the search at once; when all 999 names are taken the
        // loop just ends, and the empty path returns with `error` untouched.
        if (!taken) {
            if (error) *error = path + ": " + reason;
            break;
        }
    }
    return {};
}

std::string WriteSpreadsheetExport(const std::string& folder, std::string_view title, std::string_view text,
                                   std::time_t now, std::string* error) {
    return WriteNewExportFile(folder, title, ExportExtension(ExportFormat::kXls), PageBytes(text), now, error);
}

std::string AnnounceExport(std::string path, Prompter& prompter) {
    if (path.empty())
        prompter.ShowMessage(kExportFailed);
    else
        prompter.ShowInformation(kExportSaved);
    return path;
}

std::string SaveSpreadsheetExport(const std::string& folder, std::string_view title, std::string_view text,
                                  Prompter& prompter, std::time_t now, std::string* error) {
    return AnnounceExport(WriteSpreadsheetExport(folder, title, text, now, error), prompter);
}

}  // namespace scx
