#pragma once
// What every document of the workstation keeps and does beside its file: whether it changed
// since the last save (told through modifiedChanged), its window title, the load that opens it,
// the write to a path the examiner chooses and the close question.

#include <QApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace scx {
class CFileFramework;
}  // namespace scx

namespace scx::hub {

struct SaveFileRequest;

inline constexpr const char* kSaveFailedMessage = "저장실패. 다시 시도해 주십시요.";
inline constexpr const char* kNoViewMessage = "ERROR. 새로운 문서를 만들어 다시 시도하십시요.";

class DocumentState : public QObject {
    Q_OBJECT
public:
    bool IsModified() const { return modified_; }
    void SetModified(bool modified);
    // `title` as the document's window shows it: marked " *" while there are unsaved changes.
    QString MarkedTitle(const QString& title) const { return modified_ ? title + " *" : title; }

signals:
    void modifiedChanged(bool modified);

protected:
    // The file name of `path`, or `newTitle` for a document never saved.
    static QString TitleOf(const std::string& path, std::string_view newTitle);
    // The file loaded from `path` (held as its class holds it), or none after "Open Fail!!!".
    template <class File>
    static std::unique_ptr<File> LoadFile(const QString& path) {
        auto file = std::make_unique<File>();
        // A large result takes a moment to read.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool loaded = file->Load(path.toStdString(), true);
        QApplication::restoreOverrideCursor();
        if (loaded) return file;
        ShowOpenFailed();
        return nullptr;
    }
    // The save-as dialog and the write of `file` to the chosen path, which is refused when another
    // window shows that file (`shownElsewhere`): writing over it would leave that window stale,
    // and its next save would undo this one. The path written, or empty (nothing written).
    QString WriteToChosenPath(const SaveFileRequest& request, CFileFramework& file,
                              const std::function<bool(const QString&)>& shownElsewhere);
    // The close question of a modified document (of `path`): 예 runs `save`, with `closing_` set
    // meanwhile; 아니요 closes; 취소 stays. True when the window may close.
    bool AskToClose(const std::string& path, const std::function<bool()>& save);

    bool closing_ = false;

private:
    static void ShowOpenFailed();
    bool modified_ = false;
};

}  // namespace scx::hub
