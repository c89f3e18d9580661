/*
 * Starts and stops the workstation program around a per-user single-instance lock. The first
 * instance takes the lock, shows the splash, builds the main frame and then listens for file lists
 * sent by later starts. A later start instead sends its own files over a channel named after the
 * lock file, or shows why it stops. ExitInstance undoes start-up in reverse: the listener goes
 * first, then the frame, then the saved page setup is restored, and the lock is released last.
 */
#include "hub/shell/ui/scrutinex_app.h"

#include <QRegularExpression>

#include "core/folders.h"
#include "core/prompter.h"
#include "hub/shell/ui/file_hand_off.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/look_style.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/ver_check_dlg.h"

namespace scx::hub {

CScrutinexApp::CScrutinexApp() = default;

// Calling ExitInstance again after an explicit call does nothing more: the resets act on empty
// pointers, and the cleared flag stops a second restore.
CScrutinexApp::~CScrutinexApp() { ExitInstance(); }

bool CScrutinexApp::InitInstance(const Options& options) {
    lock_ = std::make_unique<SingleInstanceLock>(kHubInstanceName);
    QString handOffName = QString::fromStdString(lock_->LockPath());
    // The channel name is the lock path with its suffix swapped, so "/d/hub.lock" becomes
    // "/d/hub.files"; a path that does not end in ".lock" is used unchanged.
    handOffName.replace(QRegularExpression("\\.lock$"), ".files");
    if (!lock_->Acquire()) {
        if (!lock_->AlreadyRunning()) {
            HubPrompter().ShowMessage(lock_->Error());
            return false;
        }
        // When Send fails, the code falls through to the "already running" message, so the files
        // are not opened anywhere.
        if (!options.files.isEmpty() && FileHandOff::Send(handOffName, AbsolutePaths(options.files))) {
            handedOff_ = true;
            return false;
        }
        HubPrompter().ShowMessage("이미 실행되고 있습니다.");
        return false;
    }
    EnsureCheckOutFolders(false);  // failures show later, where a folder is needed
    if (options.showSplash) CVerCheckDlg(nullptr, options.splashMs).exec();
    ApplyLook(ReadApplicationLook(ID_LOOK_DEFAULT));
    frame_ = std::make_unique<CMainFrame>();
    frame_->show();
    // The page setup is captured before property.ini changes it, and the flag lets ExitInstance
    // restore only a setup that was actually captured.
    savedPageSetup_ = ReadPageSetup();
    pageSetupSaved_ = true;
    ApplyPropertyIni(GetProgramFolder() + "property.ini");
    // The handler dereferences frame_, so it is registered only after the frame exists.
    handOff_ = std::make_unique<FileHandOff>(handOffName, [this](const QStringList& files) {
        for (const QString& file : files) frame_->OpenDocumentFile(file);
        frame_->raise();
        frame_->activateWindow();
    });
    for (const QString& file : options.files) frame_->OpenDocumentFile(file);
    return true;
}

void CScrutinexApp::ExitInstance() {
    handOff_.reset();
    frame_.reset();
    if (pageSetupSaved_) RestorePageSetup(savedPageSetup_);
    pageSetupSaved_ = false;
    lock_.reset();
}

}  // namespace scx::hub
