// The exports as users meet them: headless LibreOffice Calc opens the agent's CSV and the .xls
// page of a result holding every hostile value, and saves what it holds as CSV again. Each value
// must come back as its text (the CSV's neutralised formulas with their "'"), never evaluated,
// each in its own cell of its own row.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "agent/app/result_list.h"
#include "core/docs/file_rst.h"
#include "hub/report/install_export.h"
#include "tests/support/hostile_values.h"
#include "tests/support/record_builders.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"

namespace scx {
namespace {

// RFC 4180 rows of UTF-8 text.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') rows.back().back() += c;
            else if (i + 1 < text.size() && text[i + 1] == '"') rows.back().back() += text[++i];
            else quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\n') {
            rows.emplace_back(1);
        } else if (c != '\r') {
            rows.back().back() += c;
        }
    }
    if (rows.back() == std::vector<std::string>(1)) rows.pop_back();
    return rows;
}

// `file` as Calc reads it with the import filter `filter`, saved as UTF-8 CSV. Calc runs with a
// profile of its own in `home`.
std::vector<std::vector<std::string>> ReadWithCalc(const test::TempHome& home, const std::string& file,
                                                   const std::string& filter) {
    const std::string out = home.File("calc");
    const std::string command = "soffice --headless -env:UserInstallation=file://" + home.File("lo") + " --infilter='" +
                                filter + "' --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir '" +
                                out + "' '" + file + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string csv = out + "/" + std::filesystem::path(file).stem().string() + ".csv";
    if (!std::filesystem::exists(csv)) {
        ADD_FAILURE() << "Calc wrote no " << csv;
        return {};
    }
    return ParseCsv(test::ReadBytes(csv));
}

bool HasCalc() { return std::system("command -v soffice > /dev/null 2>&1") == 0; }

// What Calc holds of a value of the agent's export: a value starting as a formula would with "'"
// before it; a CR or CR LF inside a cell is a line break, which Calc keeps as a LF.
std::string CsvCellInCalc(const std::string& value) {
    std::string cell = value.find_first_of("=+-@") == 0 ? "'" + value : value;
    for (size_t at; (at = cell.find('\r')) != std::string::npos;) cell.replace(at, cell[at + 1] == '\n' ? 2 : 1, "\n");
    return cell;
}

// What Calc holds of a value of a page: HTML makes a run of spaces one.
std::string PageCellInCalc(const std::string& value) {
    std::string cell;
    for (char c : value)
        if (c != ' ' || cell.empty() || cell.back() != ' ') cell += c;
    return cell;
}

TEST(ExportsInCalc, AgentCsvKeepsEveryValueInItsCellAsText) {
    if (!HasCalc()) GTEST_FAIL() << "soffice is missing (scripts/install-deps.sh installs libreoffice-calc-nogui)";
    test::TempHome home;
    // The list's values as typed: line breaks and control characters too, which the list's
    // cells can still hold from a file of an older version.
    std::vector<std::vector<std::string>> rows;
    for (const auto& hostile : test::HostileValues())
        rows.push_back({"1", "1", "상용", hostile.typed, hostile.typed, "-", "2017-04-01", "-", "t.exe", "end"});
    ASSERT_TRUE(AppendResultListCsv(home.File("list"), ResultListCsvText(rows)));

    auto cells = ReadWithCalc(home, home.File("list.csv"), "Text - txt - csv (StarCalc):44,34,62");
    ASSERT_EQ(cells.size(), rows.size() + 1) << "a value split its row";  // and the closing " " line
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& hostile = test::HostileValues()[r];
        ASSERT_EQ(cells[r].size(), 10u) << hostile.name;
        EXPECT_EQ(cells[r][3], CsvCellInCalc(hostile.typed)) << hostile.name;
        EXPECT_EQ(cells[r][4], CsvCellInCalc(hostile.typed)) << hostile.name;
        EXPECT_EQ(cells[r][5], "-") << hostile.name;
        EXPECT_EQ(cells[r][9], "end") << hostile.name;
    }
}

// The per-PC export: the PC's names in the block's heading, a program per hostile value with the
// value as its company and its serial.
TEST(ExportsInCalc, XlsPageShowsEveryValueAsText) {
    if (!HasCalc()) GTEST_FAIL() << "soffice is missing (scripts/install-deps.sh installs libreoffice-calc-nogui)";
    test::TempHome home;
    std::vector<std::string> software, records;
    const auto& values = test::HostileValues();
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string id = std::to_string(i + 1);
        software.push_back(id + "\t1\t0\t" + values[i].stored + "\tP\t0\t1\t-\t0\t-\t-\t-\t0");
        records.push_back("1\t" + id + "\tp.exe\tC:\\P\\\t2026-01-02\t" + values[i].stored + "\t2025-01-01");
    }
    test::WriteRecordFile(home.File("r.rst"),
                          test::RecordText({{"#HEADER", {"2"}},
                                            {"#BASEINFO", {}},
                                            {"#USERINFO", {"1\t=1+1\tPC-1\t=2*3\t-\t-\t0\t+1"}},
                                            {"#SWLIST", software},
                                            {"#PCHISTORY", records}}));
    CFileRST result;
    ASSERT_EQ(result.Load(home.File("r.rst"), true), 1);
    test::ScriptedPrompter prompter;
    std::filesystem::create_directory(home.File("out"));
    const std::string page = ExportInstallRecords(InstallExportKind::kPerPc, result, {0}, home.File("out"), prompter);
    ASSERT_FALSE(page.empty());

    auto rows = ReadWithCalc(home, page, "HTML (StarCalc)");
    // Calc lays the page's tables on one grid: empty cells are left out.
    for (auto& row : rows) std::erase(row, std::string());
    std::erase(rows, std::vector<std::string>());
    ASSERT_EQ(rows.size(), 3 + values.size());
    EXPECT_EQ(rows[0], std::vector<std::string>{"PC별 설치내역"});
    EXPECT_EQ(rows[1], std::vector<std::string>{"=2*3 +1"});
    for (size_t i = 0; i < values.size(); ++i) {
        const auto& row = rows[3 + i];
        ASSERT_EQ(row.size(), 10u) << values[i].name;  // 비고 is empty
        EXPECT_EQ(row[0], std::to_string(i + 1)) << "the row number is a number";
        EXPECT_EQ(row[3], PageCellInCalc(values[i].stored)) << values[i].name;
        EXPECT_EQ(row[4], "P");
        EXPECT_EQ(row[9], PageCellInCalc(values[i].stored)) << values[i].name;
    }
}

}  // namespace
}  // namespace scx
