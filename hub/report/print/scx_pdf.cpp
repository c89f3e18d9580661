// scx-pdf [--margins TOP,BOTTOM,LEFT,RIGHT] PAGE PDF: prints a report page to an A4 PDF with the
// report dialog's browser engine. scx runs it for `report --pdf`, so that scx itself loads no Qt;
// failures are one line on stderr and exit code 1, usage errors exit code 2.
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "base/project_version.h"
#include "base/trace.h"
#include "hub/report/print/report_pdf.h"

namespace {

constexpr const char* kUsage = "usage: scx-pdf [--margins TOP,BOTTOM,LEFT,RIGHT] PAGE PDF\n";

// The engine's and Qt's chatter is for debugging, not for the terminal of a script: it goes to
// the trace. Only what ends the program is said on stderr, so that scx can pass it on.
void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    scx::Trace("%s", message.toLocal8Bit().constData());
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "scx-pdf: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    scx::report::PrintLayout layout;
    std::vector<std::string> paths;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnd || arg.empty() || arg[0] != '-') {
            paths.push_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "--version") {
            std::printf("scx-pdf %s\n", scx::ProjectVersion());
            return 0;
        } else if (arg == "--help") {
            std::printf("%s", kUsage);
            return 0;
        } else if (arg == "--margins") {
            if (i + 1 == argc) return UsageError("--margins needs a value");
            auto margins = scx::report::ParseMarginsText(argv[++i]);
            if (!margins) return UsageError(std::string("--margins: expected four millimetres as 19,19,19,19, not ") + argv[i]);
            layout.marginsMm = *margins;
        } else {
            return UsageError("unknown option " + arg);
        }
    }
    if (paths.size() != 2) return UsageError("expected PAGE and PDF");

    // Nothing is shown: the offscreen platform whatever the environment names, since another one
    // (xcb without a display, a misspelt name) would abort the start.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    scx::report::PrepareWebEngine();
    qInstallMessageHandler(HandleQtMessage);
    // Only the program's name: Qt would take a path such as "-platform" for its own option.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    std::string error;
    if (!scx::report::WriteReportPdf(paths[0], paths[1], layout, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
