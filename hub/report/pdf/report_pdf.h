#pragma once
// Printing a usage-report page to PDF through the browser engine, for callers without Qt (scx).
// The page is laid out by the same engine that shows it in the report dialog, on A4 with the page
// setup's margins.

#include <array>
#include <string>

#include "hub/shell/page_setup.h"

namespace scx::report {

// What printing takes from the page setup: margins in millimetres and the header and footer texts
// (codes as the page-setup dialog explains them: &p page, &P pages, &b next part, …).
struct PrintLayout {
    std::array<double, 4> marginsMm{19, 19, 19, 19};  // top, bottom, left, right
    std::string header;
    std::string footer;
};

// Printing with the page-setup key's values (margins as inch texts, footer, header).
PrintLayout PrintLayoutOf(const PageSetupValues& values);

// Process settings the engine needs before the application object exists; every program that
// shows or prints a page calls it first in main().
void PrepareWebEngine();

// Loads `htmlPath` and writes its pages to `pdfPath`. Makes its own application object when the
// process has none (offscreen when there is no display). False with the reason in `error`.
bool WriteReportPdf(const std::string& htmlPath, const std::string& pdfPath, const PrintLayout& layout,
                    std::string& error);

}  // namespace scx::report
