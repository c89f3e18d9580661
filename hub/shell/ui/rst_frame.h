#pragma once
// The document window of a result: owns the document and shows its view (scrolled when the
// window is smaller than the form); closing it runs the document's close prompt.

#include <QMdiSubWindow>
#include <memory>

namespace scx::hub {

class CMainFrame;
class CRstDoc;
class CRstView;

class CRstFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CRstFrame(std::unique_ptr<CRstDoc> doc, CMainFrame& frame);
    ~CRstFrame() override;

    CRstDoc& Document() { return *doc_; }
    CRstView& View() { return *view_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateTitle();
    std::unique_ptr<CRstDoc> doc_;
    CRstView* view_;
};

}  // namespace scx::hub
