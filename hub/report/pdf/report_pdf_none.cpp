// Builds without Qt (the sanitizer presets) have no browser engine to print with.
#include "hub/report/pdf/report_pdf.h"

namespace scx::report {

void PrepareWebEngine() {}

bool WriteReportPdf(const std::string&, const std::string&, const PrintLayout&, std::string& error) {
    error = "this scx was built without the browser engine and cannot write PDF";
    return false;
}

}  // namespace scx::report
