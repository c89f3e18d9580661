/*
 * Prints a loaded web page in two stages. First the engine lays the page out as PDF bytes, using
 * the paper, the orientation and the PrintLayout margins. Then PaintPdfPages renders each PDF page
 * to an image over the whole paper and writes the expanded header and footer into the top and
 * bottom margin bands. PrintPage chains both stages, taking the paper and orientation from the
 * printer.
 */
#include "hub/report/print/page_printer.h"

#include <QBuffer>
#include <QDateTime>
#include <QEventLoop>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QWebEnginePage>
#include <algorithm>

namespace scx::report {
namespace {

// Pages are drawn as images: finer than this is no sharper on paper and only costs memory.
constexpr int kMaxDrawDpi = 300;

// Title, URL, and the current time as ISO date, Korean long date, Korean AM/PM time and 24-hour
// time.
PageTextFields FieldsOf(const QWebEnginePage& page) {
    QDateTime now = QDateTime::currentDateTime();
    QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    return {page.title().toStdString(), page.url().toString().toStdString(),
            now.toString("yyyy-MM-dd").toStdString(), korean.toString(now.date(), QLocale::LongFormat).toStdString(),
            korean.toString(now.time(), "AP h:mm:ss").toStdString(), now.toString("HH:mm:ss").toStdString()};
}

// Each part is aligned within the whole band, so left, centre and right share one vertically
// centred line.
void DrawPageText(QPainter& painter, const QRectF& band, const PageTextLine& line) {
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(line.left));
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(line.centre));
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(line.right));
}

}  // namespace

QPageLayout EnginePageLayout(const PrintLayout& layout, const QPageSize& size, QPageLayout::Orientation orientation) {
    const auto& mm = layout.marginsMm;  // top, bottom, left, right
    // QMarginsF takes left, top, right, bottom, so margins {10, 20, 15, 25} give left 15, top 10,
    // right 25 and bottom 20.
    return QPageLayout(size, orientation, QMarginsF(mm[2], mm[0], mm[3], mm[1]), QPageLayout::Millimeter);
}

QByteArray PrintPageToPdf(QWebEnginePage& page, const QPageLayout& pageLayout) {
    QByteArray pdf;
    bool done = false;
    QEventLoop loop;
    page.printToPdf(
        [&](const QByteArray& bytes) {
            pdf = bytes;
            done = true;
            loop.quit();
        },
        pageLayout);
    // The flag keeps the wait from starting if the callback already ran, since quitting a loop
    // that is not running would leave exec() blocked.
    if (!done) loop.exec();
    return pdf;
}

bool PaintPdfPages(const QByteArray& pdf, QPrinter& printer, const PrintLayout& layout, const PageTextFields& fields) {
    QByteArray bytes = pdf;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    const int pages = document.pageCount();
    // An unreadable or empty PDF fails here, before the printer is started.
    if (pages <= 0) return false;

    // Full-page mode puts the painter's origin at the paper's edge, so the paper rectangle and the
    // margin bands share its coordinates.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const double dotsPerMm = printer.resolution() / 25.4;
    const double drawDpi = std::min(printer.resolution(), kMaxDrawDpi);
    // At 1200 dpi an A4 width of about 9921 dots becomes an image about 2480 pixels wide, which
    // drawImage below scales up again.
    const QSize imageSize((paper.width() * drawDpi / printer.resolution()),
                          (paper.height() * drawDpi / printer.resolution()));
    const auto& mm = layout.marginsMm;
    const QRectF headerBand(mm[2] * dotsPerMm, 0, paper.width() - (mm[2] + mm[3]) * dotsPerMm, mm[0] * dotsPerMm);
    const QRectF footerBand(headerBand.left(), paper.height() - mm[1] * dotsPerMm, headerBand.width(),
                            mm[1] * dotsPerMm);
    QFont font("굴림");
    font.setPointSizeF(8);
    painter.setFont(QFont(font, &printer));
    for (int page = 0; page < pages; ++page) {
        if (page > 0) printer.newPage();
        // The engine leaves the margins transparent: flattened onto white paper, the printer gets
        // an opaque picture without a seam where the margins begin.
        QImage image(imageSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).drawImage(0, 0, document.render(page, imageSize));
        painter.drawImage(paper, image);
        DrawPageText(painter, headerBand, ExpandPageText(layout.header, fields, page + 1, pages));
        DrawPageText(painter, footerBand, ExpandPageText(layout.footer, fields, page + 1, pages));
    }
    return painter.end();
}

bool PrintPage(QWebEnginePage& page, QPrinter& printer, const PrintLayout& layout) {
    QPageLayout printerLayout = printer.pageLayout();
    QByteArray pdf = PrintPageToPdf(page, EnginePageLayout(layout, printerLayout.pageSize(), printerLayout.orientation()));
    return PaintPdfPages(pdf, printer, layout, FieldsOf(page));
}

}  // namespace scx::report
