/*
 * Answers the same desktop requests with Qt: file dialogs to save and open, choosing an existing
 * folder, opening a URL, and starting a program detached. Each request maps to one Qt call or one
 * dialog.
 */
#include "agent/ui/agent_shell.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>

namespace scx::agent {

QString CAgentShell::SaveFileName(QWidget* parent, const QString& folder, const QString& name, const QString& filter,
                                  const QString& defaultSuffix, bool confirmOverwrite) {
    // The dialog is built by hand, so that the save mode, the default suffix, and the overwrite
    // question can be set.
    QFileDialog dialog(parent, {}, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    // With an empty name, the dialog starts with no file selected.
    if (!name.isEmpty()) dialog.selectFile(name);
    // Cancelling gives an empty string, as does an accept with nothing selected.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString CAgentShell::OpenFileName(QWidget* parent, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, {}, folder, filter);
}

QString CAgentShell::FolderName(QWidget* parent, const QString& title) {
    // The title becomes the caption. Cancelling gives an empty string.
    return QFileDialog::getExistingDirectory(parent, title);
}

bool CAgentShell::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool CAgentShell::StartProgram(const QString& path) { return QProcess::startDetached(path, {}); }

}  // namespace scx::agent
