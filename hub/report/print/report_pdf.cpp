#include "hub/report/print/report_pdf.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QUrl>
#include <QWebEnginePage>
#include <cstdlib>
#include <unistd.h>

#include "base/trace.h"
#include "hub/report/print/page_printer.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace scx::report {
namespace {

class QuietPage : public QWebEnginePage {
protected:
    // The page's console is for debugging, not for the terminal of a script.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override {
        Trace("%s", message.toLocal8Bit().constData());
    }
};

}  // namespace

void PrepareWebEngine() {
    // The engine's sandbox cannot start for root (Chromium refuses), which is how the tests and CI
    // run. It guards against hostile web content; the pages loaded here are our own local report
    // files, with every value from a record file escaped. Everyone else keeps the sandbox.
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool WriteReportPdf(const std::string& htmlPath, const std::string& pdfPath, const PrintLayout& layout,
                    std::string& error) {
    if (!platform::FileExists(htmlPath)) {
        error = htmlPath + ": no such file";
        return false;
    }
    QuietPage page;
    bool loaded = false;
    {
        QEventLoop loop;
        QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
            loaded = ok;
            loop.quit();
        });
        page.load(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(htmlPath)).absoluteFilePath()));
        loop.exec();
    }
    if (!loaded) {
        error = htmlPath + ": the browser engine could not load the page";
        return false;
    }
    QByteArray pdf = PrintPageToPdf(page, EnginePageLayout(layout));
    if (pdf.isEmpty()) {
        error = htmlPath + ": the browser engine printed no page";
        return false;
    }
    std::string why;
    if (!platform::WriteFileAtomically(pdfPath, std::string_view(pdf.constData(), pdf.size()), &why)) {
        error = pdfPath + ": " + why;
        return false;
    }
    return true;
}

}  // namespace scx::report
