// A build without libxlsxwriter (Debian has no MinGW build of it): every workbook is refused with
// the reason, and the caller's .xls page stays the way to export.

#include "core/export/xlsx_export.h"

namespace scx {

bool XlsxBytes(const SheetExport&, std::string&, std::string* error, std::time_t) {
    if (error) *error = "this build writes no .xlsx workbooks (it has no libxlsxwriter): export the .xls page";
    return false;
}

}  // namespace scx
