#pragma once
// Finding a document's window among the frame's windows, the same way for every document kind.

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>

namespace scx::hub {

// One text per file, whatever way the path is written (relative, "..", links).
QString FileIdentity(const QString& path);

// The shown window of kind `Frame` whose document was loaded from or saved to `path`, other than
// the one of `exceptDocument`; or none.
template <class Frame>
Frame* FindWindowOfFile(const QMdiArea& mdi, const QString& path, const void* exceptDocument = nullptr) {
    const QString wanted = FileIdentity(path);
    for (QMdiSubWindow* window : mdi.subWindowList(QMdiArea::CreationOrder)) {
        auto* frame = qobject_cast<Frame*>(window);
        // A closed window waits for its deletion hidden; its document is gone.
        if (!frame || frame->isHidden() || &frame->Document() == exceptDocument) continue;
        const auto& loaded = frame->Document().File().GetPath();
        if (!loaded.empty() && FileIdentity(QString::fromStdString(loaded)) == wanted) return frame;
    }
    return nullptr;
}

// The window of kind `Frame` showing `document`, or none.
template <class Frame>
Frame* FindWindowOfDocument(const QMdiArea& mdi, const void* document) {
    for (QMdiSubWindow* window : mdi.subWindowList(QMdiArea::CreationOrder)) {
        auto* frame = qobject_cast<Frame*>(window);
        if (frame && &frame->Document() == document) return frame;
    }
    return nullptr;
}

}  // namespace scx::hub
