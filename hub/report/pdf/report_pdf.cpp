#include "hub/report/pdf/report_pdf.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <QWebEnginePage>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include "base/trace.h"
#include "hub/report/pdf/page_printer.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace scx::report {
namespace {

// The engine's and Qt's chatter (its set-up, the page's console) is for debugging, not for the
// terminal of a script: it goes to the trace.
void TraceQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    Trace("%s", message.toLocal8Bit().constData());
}

class QuietPage : public QWebEnginePage {
protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override {
        TraceQtMessage(QtInfoMsg, {}, message);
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
    std::unique_ptr<QGuiApplication> ownApplication;
    if (!QCoreApplication::instance()) {
        // Nothing is shown: no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        PrepareWebEngine();
        qInstallMessageHandler(TraceQtMessage);
        static int argc = 1;
        static char name[] = "scx";
        static char* argv[] = {name, nullptr};
        ownApplication = std::make_unique<QGuiApplication>(argc, argv);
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
