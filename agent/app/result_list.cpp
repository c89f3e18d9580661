#include "agent/app/result_list.h"

#include "base/text.h"
#include "core/docs/record_fields.h"
#include "core/list_texts.h"
#include "platform/codepage.h"
#include "platform/file.h"

namespace scx {

const ResultListColumn kResultListColumnSpec[kResultListColumns] = {
    {"순번", 60},       {"구분", 60},     {"유형", 60},   {"저작권사", 100}, {"프로그램명", 120}, {"제품시리얼", 100},
    {"설치일", 80},     {"최종사용일", 80}, {"실행파일명", 100}, {"파일경로", 150}, {"비고", 60},
};

std::vector<std::string_view> ResultListCells(const Row& row) {
    using namespace fields;
    if (row.size() < kIptSoftwareColumns) return {};
    const std::string_view swType = row[kIptSwType];
    const std::string_view etc = row[kIptEtc];
    return {row[kIptGubun],      SwTypeName(swType).value_or(swType),
            row[kIptDispCompany], row[kIptDispProduct],
            row[kIptSerialNo],    row[kIptInstallDate],
            row[kIptCreateDate],  row[kIptExeFile],
            row[kIptPath],        etc == "-" ? std::string_view("") : etc};
}

namespace {

// A cell as RFC 4180 writes it: quoted when it holds a comma, a quote, a CR or a LF (which then
// stay inside the cell), its quotes doubled. A value a spreadsheet program would run as a formula
// (one starting with "=", "+", "-", "@", TAB or CR) gets a leading "'" first, as the common
// CSV-injection guidance says; the lone "-", the records' mark for "none", is no formula and stays.
void AppendCsvCell(std::string& out, std::string_view value) {
    std::string cell;
    if (!value.empty() && value != "-" && std::string_view("=+-@\t\r").find(value[0]) != std::string_view::npos)
        cell = "'";
    cell += value;
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string ResultListCsvText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (int column = 0; column <= 9; ++column) {
            AppendCsvCell(text, column < static_cast<int>(row.size()) ? row[column] : std::string_view());
            text += column < 9 ? "," : "\r\n";
        }
    }
    return text;
}

std::string CsvExportPath(const std::string& chosenPath) {
    const bool hasExtension = chosenPath.size() > 4 && IsSameText(chosenPath.substr(chosenPath.size() - 4), ".csv", true);
    return hasExtension ? chosenPath : chosenPath + ".csv";
}

bool AppendResultListCsv(const std::string& chosenPath, std::string_view text) {
    return platform::AppendToFile(CsvExportPath(chosenPath), platform::Cp949FromUtf8(std::string(text) + " \r\n"));
}

std::string MissingFolderMessage(std::string_view path, std::string_view exeFile) {
    std::string text(path);
    if (!exeFile.empty() && exeFile != "-") text += "\\" + std::string(exeFile);
    return text + " 가 존재하지 않습니다.";
}

}  // namespace scx
