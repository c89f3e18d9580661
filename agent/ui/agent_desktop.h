#pragma once
// What the agent's windows ask of the desktop: file and folder choosers, opening a folder or a
// link, starting an outside program. The windows use the desktop's by default; tests give their
// own answers.

#include <QString>
#include <QUrl>

#include "widgets/export_folder_dlg.h"

class QWidget;

namespace scx::agent {

class AgentDesktop {
public:
    virtual ~AgentDesktop() = default;
    // Empty when cancelled. `confirmOverwrite`: the dialog asks before replacing a file.
    virtual QString SaveFileName(QWidget* parent, const QString& folder, const QString& name, const QString& filter,
                                 const QString& defaultSuffix, bool confirmOverwrite);
    virtual QString OpenFileName(QWidget* parent, const QString& folder, const QString& filter);
    // The folder and file type of an export; an empty folder when cancelled.
    virtual ExportChoice ExportFolder(QWidget* parent, const QString& title);
    virtual bool OpenUrl(const QUrl& url);
    virtual bool StartProgram(const QString& path);
};

}  // namespace scx::agent
