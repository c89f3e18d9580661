#pragma once
// The document window of a total list: owns the document and shows its view; it closes without a
// prompt, since nothing in it changes the file.

#include <QMdiSubWindow>
#include <memory>

namespace scx::hub {

class CMainFrame;
class CTlsDoc;
class CTlsView;

class CTlsFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CTlsFrame(std::unique_ptr<CTlsDoc> doc, CMainFrame& frame);
    ~CTlsFrame() override;

    CTlsDoc& Document() { return *doc_; }
    CTlsView& View() { return *view_; }

private:
    std::unique_ptr<CTlsDoc> doc_;
    CTlsView* view_;
};

}  // namespace scx::hub
