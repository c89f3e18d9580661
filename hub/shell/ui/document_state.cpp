/*
 * Keeps the state shared by document windows. SetModified emits modifiedChanged only when the flag
 * really changes. WriteToChosenPath runs the save-as choice and the write. AskToClose puts the
 * save question before a modified document closes.
 */
#include "hub/shell/ui/document_state.h"

#include <QFileInfo>

#include "base/text.h"
#include "core/file_framework.h"
#include "core/prompter.h"
#include "hub/shell/ui/hub_desktop.h"

namespace scx::hub {

void DocumentState::SetModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

QString DocumentState::TitleOf(const std::string& path, std::string_view newTitle) {
    // A document whose path is empty, because it was never saved, takes the given new title.
    if (path.empty()) return QString::fromUtf8(newTitle.data(), static_cast<qsizetype>(newTitle.size()));
    return QFileInfo(QString::fromStdString(path)).fileName();
}

void DocumentState::ShowOpenFailed() { HubPrompter().ShowMessage("Open Fail!!!"); }

QString DocumentState::WriteToChosenPath(const SaveFileRequest& request, CFileFramework& file,
                                         const std::function<bool(const QString&)>& shownElsewhere) {
    QString path = GetHubDesktop().chooseSaveFile(request);
    // An empty path writes nothing.
    if (path.isEmpty()) return {};
    if (shownElsewhere(path)) {
        HubPrompter().ShowMessage(path.toStdString() + "\n다른 창에서 열려 있는 파일에는 저장할 수 없습니다.");
        return {};
    }
    if (!file.SaveAs(path.toStdString(), true)) {
        HubPrompter().ShowMessage(kSaveFailedMessage);
        return {};
    }
    // The flag clears only after a successful write, so a failed save still brings the close
    // question.
    SetModified(false);
    return path;
}

bool DocumentState::AskToClose(const std::string& path, const std::function<bool()>& save) {
    // An unmodified document closes with no question.
    if (!modified_) return true;
    std::string question = Format("%s\n변경된 내용이 있습니다. 저장하시겠습니까?", path.c_str());
    switch (HubPrompter().AskYesNoCancel(question)) {
        case Prompter::Answer::Yes:
            closing_ = true;
            // closing_ stays set after a successful save, since the window is closing. A failed
            // save clears it and keeps the window open.
            if (save()) return true;
            closing_ = false;
            return false;
        case Prompter::Answer::No:
            return true;
        case Prompter::Answer::Cancel:
            return false;
    }
    return false;
}

}  // namespace scx::hub
