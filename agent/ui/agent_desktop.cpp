/*
 * Answers the windows' desktop requests with Qt's own file dialogs, URL opening, and detached
 * process start. Each method is virtual, so a test's subclass can give its own answers.
 */
#include "agent/ui/agent_desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>

namespace scx::agent {

QString AgentDesktop::SaveFileName(QWidget* parent, const QString& folder, const QString& name, const QString& filter,
                                  const QString& defaultSuffix, bool confirmOverwrite) {
    // A dialog object is used instead of the static helper, so that the overwrite option and the
    // default suffix can be set.
    QFileDialog dialog(parent, {}, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // Qt asks before overwriting by default; this option switches that question off when
    // confirmOverwrite is false.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (!name.isEmpty()) dialog.selectFile(name);
    // A cancel, or an accept with no file selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString AgentDesktop::OpenFileName(QWidget* parent, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, {}, folder, filter);
}

ExportChoice AgentDesktop::ExportFolder(QWidget* parent, const QString& title) {
    return ChooseExportFolder(parent, title);
}

bool AgentDesktop::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

// The program gets no arguments and runs on after the agent ends.
bool AgentDesktop::StartProgram(const QString& path) { return QProcess::startDetached(path, {}); }

}  // namespace scx::agent
