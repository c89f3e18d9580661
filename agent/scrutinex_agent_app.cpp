/*
 * Starts the agent: the application object sets the program's identity and keeps running with no
 * window open, and RunAgent does the start-up in order before the main window runs. The order is
 * the single-instance lock, then the CheckOut folder, then the target. Prompter and AgentDesktop
 * come in from outside, so the same path can run with other answers.
 */
#include "agent/scrutinex_agent_app.h"

#include "agent/app/single_instance.h"
#include "agent/ui/agent_desktop.h"
#include "agent/ui/scrutinex_agent_dlg.h"
#include "core/folders.h"
#include "core/settings/profile_file.h"
#include "widgets/korean_ui.h"
#include "widgets/message_prompter.h"
#include "platform/target/target.h"

namespace scx::agent {

CScrutinexAgentApp::CScrutinexAgentApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("scxagent");
    setOrganizationName("Scrutinex");
    // Without this, hiding the last window would end the event loop and the program.
    setQuitOnLastWindowClosed(false);  // the window hides to the tray; only quitting ends the program
    SetUpKoreanApplication(*this, kAgentTitle);
}

std::vector<std::string> CScrutinexAgentApp::TargetNames(const QStringList& arguments) {
    std::vector<std::string> names;
    // Index 0 is the program itself. A "--target" with nothing after it adds no name;
    // "--target=img" adds "img", because mid(9) drops the nine characters of "--target=".
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--target" && i + 1 < arguments.size()) names.push_back(arguments[++i].toStdString());
        else if (arguments[i].startsWith("--target=")) names.push_back(arguments[i].mid(9).toStdString());
    }
    // The setting counts only when the command line named no target at all; an empty setting
    // leaves the list empty.
    if (names.empty()) {
        std::string configured = ReadProfileString("Agent", "Target", "", 0, GetSettingFilePath());
        if (!configured.empty()) names.push_back(configured);
    }
    return names;
}

int CScrutinexAgentApp::Run() {
    CMessagePrompter prompter;
    AgentDesktop shell;
    return RunAgent(arguments(), prompter, shell);
}

int RunAgent(const QStringList& arguments, Prompter& prompter, AgentDesktop& shell) {
    // The lock is taken first, so a second agent stops before it makes folders or opens a target.
    SingleInstanceLock lock(kAgentInstanceName);
    if (!lock.Acquire()) {
        prompter.ShowMessage(lock.AlreadyRunning() ? std::string(kAlreadyRunningMessage) : lock.Error());
        return 1;
    }
    EnsureFolder(GetProgramFolder() + "CheckOut");
    std::string error;
    auto target = target::OpenTarget(CScrutinexAgentApp::TargetNames(arguments), &error);
    if (!target) {
        prompter.ShowMessage("점검 대상을 열 수 없습니다.\n" + error);
        return 1;
    }
    // The dialog takes ownership of the opened target, and its exec result becomes the program's
    // exit status.
    CScrutinexAgentDlg dialog(std::move(target), prompter, shell);
    return dialog.exec();
}

}  // namespace scx::agent
