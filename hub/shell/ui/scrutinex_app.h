#pragma once
// The workstation program: start-up (one instance per user, the data folders, the start-up
// picture, the main frame, the page setup taken from property.ini, the files named on the command
// line) and exit (the page setup put back). A second start hands its files to the running
// instance, which opens them.

#include <QStringList>
#include <memory>

#include "hub/shell/page_setup.h"
#include "hub/shell/single_instance.h"

namespace scx::hub {

class CMainFrame;
class FileHandOff;

class CScrutinexApp {
public:
    CScrutinexApp();
    ~CScrutinexApp();

    struct Options {
        bool showSplash = true;
        int splashMs = 2000;
        QStringList files{};  // opened as File-Open opens them
    };
    // False when start-up ends early: another instance runs, and has been handed the files, or
    // without files "이미 실행되고 있습니다." is shown; or the lock's folder is not the user's
    // alone, and the reason is shown.
    bool InitInstance(const Options& options);
    // The files went to the instance already running.
    bool HandedOff() const { return handedOff_; }
    // Puts the page setup back; the frame is gone afterwards.
    void ExitInstance();

    CMainFrame* MainFrame() const { return frame_.get(); }

private:
    std::unique_ptr<SingleInstanceLock> lock_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<FileHandOff> handOff_;
    bool handedOff_ = false;
    PageSetupValues savedPageSetup_;
    bool pageSetupSaved_ = false;
};

}  // namespace scx::hub
