/*
 * Holds one loaded total list for its document window. An empty CFileTLS exists from construction,
 * so File and Title have an object to read before any load.
 */
#include "hub/shell/ui/tls_doc.h"

#include <QFileInfo>

#include "core/prompter.h"
#include "hub/shell/ui/hub_desktop.h"

namespace scx::hub {

CTlsDoc::CTlsDoc() : file_(std::make_unique<CFileTLS>()) {}
CTlsDoc::~CTlsDoc() = default;

bool CTlsDoc::OnOpenDocument(const QString& path) {
    // Loading into a fresh object means a failed open leaves the current file in place.
    auto file = std::make_unique<CFileTLS>();
    if (!file->Load(path.toStdString(), true)) {
        HubPrompter().ShowMessage("Open Fail!!!");
        return false;
    }
    file_ = std::move(file);
    return true;
}

QString CTlsDoc::Title() const { return QFileInfo(QString::fromStdString(file_->GetPath())).fileName(); }

}  // namespace scx::hub
