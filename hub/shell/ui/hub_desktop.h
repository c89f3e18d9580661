#pragma once
// What the workstation's windows ask of the outside world, in one place so that tests can answer
// instead: the message boxes (a Prompter), the file dialogs, and starting another program.

#include <QString>
#include <QStringList>
#include <functional>

#include "widgets/export_folder_dlg.h"

namespace scx {
class Prompter;
}  // namespace scx

namespace scx::hub {

struct SaveFileRequest {
    QString title;         // "다른이름 저장"
    QString folder;        // start folder
    QString proposedName;  // without the extension
    QString defaultSuffix; // "ipt"
    QString filter;        // Qt filter text
};

struct HubDesktop {
    // Message boxes of every window; a CMessagePrompter unless a test sets another.
    Prompter* prompter = nullptr;
    // The chosen full path, or empty when cancelled.
    std::function<QString(const SaveFileRequest&)> chooseSaveFile;
    std::function<QString(const QString& folder, const QString& filter)> chooseOpenFile;
    // Several existing files; empty when cancelled.
    std::function<QStringList(const QString& folder, const QString& filter)> chooseOpenFiles;
    // The folder and file type of an export, with the chooser's title; an empty folder when
    // cancelled.
    std::function<ExportChoice(const QString& title)> chooseExportFolder;
    // Starts a program without waiting for it; false when it could not be started.
    std::function<bool(const QString& program)> startProgram;
};

// The process's services, made with the real dialogs on first use.
HubDesktop& GetHubDesktop();
Prompter& HubPrompter();

}  // namespace scx::hub
