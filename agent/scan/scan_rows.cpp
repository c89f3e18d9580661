/*
 * Builds the #SWLIST row texts of the scan from checklist cells and the facts of a found file.
 * Each builder hands its values to Join, so every value goes through JoinCells. All four builders
 * give nineteen values in one column order: origin, DB_ID, company, product, version, original
 * file, exe file, display company, display product, price, folder, access date, serial number,
 * type, three group values, the etc column and a last date.
 */
#include "agent/scan/scan_rows.h"

#include <initializer_list>
#include <vector>

#include "core/safe_cell.h"
#include "core/text_util.h"
#include "base/utf8.h"
#include "platform/codepage.h"

namespace scx::scan {
namespace {

// Every value passes the record gate: a serial number, a folder or a file name read from the PC
// may hold a TAB or a line break.
std::string Join(std::initializer_list<std::string_view> values) { return JoinCells(values); }

}  // namespace

std::string RedecodeText(std::string_view text) {
    std::string bytes = platform::Cp949FromUtf8(text);
    std::string out;
    ForEachCodePoint(bytes, [&](char32_t cp, std::string_view) { AppendUtf8(out, cp); });
    return out;
}

std::string MatchedRowText(const CTable& db, int row, std::string_view origin, const FoundFile& file,
                           std::string_view serialNo) {
    auto cell = [&](std::string_view column) { return db.GetCell(row, column); };
    // Only SW_TYPE "4" puts kConditionalEtc in the etc column; any other type puts kMissing there.
    std::string etc = cell("SW_TYPE") == "4" ? std::string(kConditionalEtc) : std::string(kMissing);
    return Join({origin, cell("DB_ID"), cell("COMPANY"), cell("PRODUCT"), cell("VERSION"), cell("ORIGINAL_FILE"),
                 cell("EXE_FILE"), cell("DISP_COMPANY"), cell("DISP_PRODUCT"), cell("PRICE"), file.folder,
                 file.accessDate, serialNo, cell("SW_TYPE"), cell("GRP_ID"), cell("GRP_NAME"), cell("GRP_SEQ"),
                 etc, file.folderCreated});
}

std::string FontRowText(const CTable& fonts, int row, const FoundFile& file) {
    auto cell = [&](std::string_view column) { return fonts.GetCell(row, column); };
    std::string lower = LowerCase(file.fileName);
    // The font's row index is its DB_ID, so row 12 gives "12". The lowercased file name fills both
    // the original file and exe file columns, and the access date also fills the last date column.
    return Join({"1", Format("%d", row), cell("DISP_COMPANY"), cell("DISP_PRODUCT"), cell("VERSION"), lower, lower,
                 cell("DISP_COMPANY"), cell("PRODUCT"), "-", file.folder, file.accessDate, "-", cell("SW_TYPE"),
                 "0", "-", "0", kFontEtc, file.accessDate});
}

std::string WindowsRowText(std::string_view dbId, std::string_view productName, std::string_view price,
                           std::string_view windowsFolder, std::string_view accessDate,
                           std::string_view productId, std::string_view createdDate) {
    return Join({"1", dbId, "Microsoft Corp.", "Windows", "-", "-", "-", "Microsoft Corp.", productName, price,
                 windowsFolder, accessDate, productId, "0", "-", "-", "-", "OS", createdDate});
}

std::string AppPathRowText(const std::string& key, const FoundFile& file) {
    std::vector<std::string> parts = SplitFields(key, "\t");
    // Pads or cuts the fields to four, so a key "A\tB" gives A, B and two empty strings instead of
    // reading past the end of the vector.
    parts.resize(4);
    return Join({"2", "0", parts[0], parts[1], parts[2], parts[3], file.fileName, parts[0], parts[1], "0",
                 file.folder, file.accessDate, "-", "-", "0", "-", "0", "-", file.folderAccess});
}

}  // namespace scx::scan
