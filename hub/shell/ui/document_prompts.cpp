#include "hub/shell/ui/document_prompts.h"

#include "base/text.h"
#include "core/prompter.h"
#include "hub/shell/ui/hub_desktop.h"

namespace scx::hub {

bool AskToCloseModified(const std::string& path, bool& closing, const std::function<bool()>& save) {
    std::string question = Format("%s\n변경된 내용이 있습니다. 저장하시겠습니까?", path.c_str());
    switch (HubPrompter().AskYesNoCancel(question)) {
        case Prompter::Answer::Yes:
            closing = true;
            if (save()) return true;
            closing = false;
            return false;
        case Prompter::Answer::No:
            return true;
        case Prompter::Answer::Cancel:
            return false;
    }
    return false;
}

void ShowOpenElsewhere(const QString& path) {
    // Writing over a file another window shows would leave that window stale, and its next
    // save would undo this one.
    HubPrompter().ShowMessage(path.toStdString() + "\n다른 창에서 열려 있는 파일에는 저장할 수 없습니다.");
}

}  // namespace scx::hub
