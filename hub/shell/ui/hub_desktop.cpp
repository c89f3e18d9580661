/*
 * Builds the process-wide HubDesktop on the first call and returns the same object on every later
 * call. The file dialogs are parented to whichever window is active when they open, and message
 * boxes come from a function-local CMessagePrompter. Tests can overwrite members of the returned
 * reference, and HubPrompter reads the prompter from it.
 */
#include "hub/shell/ui/hub_desktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QProcess>

#include "widgets/message_prompter.h"

namespace scx::hub {

HubDesktop& GetHubDesktop() {
    // This static is constructed before `services`, so it is destroyed after it, and the stored
    // pointer stays valid for as long as `services` exists.
    static CMessagePrompter messageBoxes;
    static HubDesktop services = [] {
        HubDesktop s;
        s.prompter = &messageBoxes;
        s.chooseSaveFile = [](const SaveFileRequest& request) {
            QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder, request.filter);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(request.defaultSuffix);
            dialog.selectFile(request.proposedName);
            // Cancelling gives an empty QString; value(0) also gives an empty string if an
            // accepted dialog reports no file.
            return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
        };
        s.chooseOpenFile = [](const QString& folder, const QString& filter) {
            return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), folder, filter);
        };
        s.chooseOpenFiles = [](const QString& folder, const QString& filter) {
            return QFileDialog::getOpenFileNames(QApplication::activeWindow(), QString(), folder, filter);
        };
        s.chooseExportFolder = [](const QString& title) {
            return ChooseExportFolder(QApplication::activeWindow(), title);
        };
        s.startProgram = [](const QString& program) { return QProcess::startDetached(program, {}); };
        return s;
    }();
    return services;
}

// Dereferences the prompter without a check, so it must be non-null; the first-use setup always
// sets it.
Prompter& HubPrompter() { return *GetHubDesktop().prompter; }

}  // namespace scx::hub
