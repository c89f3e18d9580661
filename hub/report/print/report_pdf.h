#pragma once
// Printing a usage-report page to PDF through the browser engine that shows it in the report
// dialog, on A4 with the page setup's margins: the work of the program scx-pdf.

#include <string>

#include "hub/report/print_layout.h"

namespace scx::report {

// Process settings the engine needs before the application object exists; every program that
// shows or prints a page calls it first in main().
void PrepareWebEngine();

// Loads `htmlPath` and writes its pages to `pdfPath`, all or nothing. Needs the application
// object. False with the reason in `error`.
bool WriteReportPdf(const std::string& htmlPath, const std::string& pdfPath, const PrintLayout& layout,
                    std::string& error);

}  // namespace scx::report
