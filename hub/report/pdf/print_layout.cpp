/*
 * Reads the page-setup key's six values into a PrintLayout: the first four become millimetre
 * margins, the fifth the footer and the sixth the header.
 */
#include "hub/report/pdf/report_pdf.h"

namespace scx::report {

PrintLayout PrintLayoutOf(const PageSetupValues& values) {
    PrintLayout layout;
    for (size_t i = 0; i < 4; ++i) layout.marginsMm[i] = MarginMillimetres(values.values[i]);
    layout.footer = values.values[4];
    layout.header = values.values[5];
    return layout;
}

}  // namespace scx::report
