#pragma once
// Printing the page the report dialog shows onto a printer: a real one, the print preview's, or a
// PDF file. The engine lays the page out with the page setup's margins; the pages are then drawn
// at the printer's resolution (as the engine's own printing does) with the header and footer lines
// in the margins.

#include <QByteArray>
#include <QPageLayout>

#include "hub/report/header_footer.h"
#include "hub/report/print_layout.h"

class QPrinter;
class QWebEnginePage;

namespace scx::report {

// The engine's page layout: `size` and `orientation` with the layout's margins.
QPageLayout EnginePageLayout(const PrintLayout& layout, const QPageSize& size = QPageSize(QPageSize::A4),
                             QPageLayout::Orientation orientation = QPageLayout::Portrait);

// The loaded page as a PDF laid out by the engine; empty when it gave none. Runs the event loop
// while it waits.
QByteArray PrintPageToPdf(QWebEnginePage& page, const QPageLayout& pageLayout);

// Draws the pages of `pdf` onto `printer` (its paper, full page) with the layout's header and
// footer. False when the PDF has no page or the printer would not start.
bool PaintPdfPages(const QByteArray& pdf, QPrinter& printer, const PrintLayout& layout,
                   const PageTextFields& fields);

// Both: the page printed onto `printer` with its paper and orientation and the layout's margins,
// header and footer.
bool PrintPage(QWebEnginePage& page, QPrinter& printer, const PrintLayout& layout);

}  // namespace scx::report
