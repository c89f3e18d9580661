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

std::string ResultListCsvText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (int column = 0; column <= 9; ++column) {
            std::string cell = column < static_cast<int>(row.size()) ? row[column] : std::string();
            for (char& c : cell)
                if (c == ',') c = '.';
            text += cell;
            text += column < 9 ? ',' : '\n';
        }
    }
    return text;
}

std::string CsvExportPath(const std::string& chosenPath) {
    const bool hasExtension = chosenPath.size() > 4 && IsSameText(chosenPath.substr(chosenPath.size() - 4), ".csv", true);
    return hasExtension ? chosenPath : chosenPath + ".csv";
}

bool AppendResultListCsv(const std::string& chosenPath, std::string_view text) {
    std::string bytes;
    for (char c : platform::Cp949FromUtf8(std::string(text) + " \n")) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return platform::AppendToFile(CsvExportPath(chosenPath), bytes);
}

std::string MissingFolderMessage(std::string_view path, std::string_view exeFile) {
    std::string text(path);
    if (!exeFile.empty() && exeFile != "-") text += "\\" + std::string(exeFile);
    return text + " 가 존재하지 않습니다.";
}

}  // namespace scx
