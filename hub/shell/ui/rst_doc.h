#pragma once
// A result under review: owns its CFileRST for its whole life (a loaded file stays held), knows
// whether it changed since the last save, and runs new, open, save, save as and the close prompt.

#include <QString>
#include <memory>

#include "core/docs/file_rst.h"
#include "hub/shell/ui/document_state.h"

namespace scx::hub {

class CMainFrame;
class CRstView;

class CRstDoc : public DocumentState {
    Q_OBJECT
public:
    explicit CRstDoc(CMainFrame& frame);
    ~CRstDoc() override;

    // New document: an empty result with its version header, or `filled` as it comes (its header
    // kept, "2" put in only when it has none); modified at once, so even an untouched one asks to
    // be saved.
    void OnNewDocument(std::unique_ptr<CFileRST> filled = nullptr);
    // Loads the file; "Open Fail!!!" and false when it does not load.
    bool OnOpenDocument(const QString& path);

    // 저장: the base information checked and stored, #SWLIST in the shown order, then the file
    // rewritten, or for a new result saved as and reopened from its new path.
    bool DoSave();
    // 다른 이름으로 저장: the proposed name with date and time; the window is reopened on the new file.
    bool DoSaveAs();
    // The close prompt: true when the window may close.
    bool CanClose();

    CFileRST& File() { return *file_; }
    QString Title() const;
    void SetView(CRstView* view) { view_ = view; }
    CRstView* View() const { return view_; }

private:
    // The save-as dialog and the write; `withTime` adds the time to the proposed name.
    bool SaveToChosenPath(bool withTime);

    CMainFrame& frame_;
    std::unique_ptr<CFileRST> file_;
    CRstView* view_ = nullptr;
};

}  // namespace scx::hub
