#pragma once
// A total list under review: owns its CFileTLS (held open while the document lives) and is never
// changed, so it closes without a prompt.

#include <QString>
#include <memory>

#include "core/docs/file_tls.h"

namespace scx::hub {

class CTlsDoc {
public:
    CTlsDoc();
    ~CTlsDoc();

    // Loads the file by its full path; "Open Fail!!!" and false when it does not load.
    bool OnOpenDocument(const QString& path);

    const CFileTLS& File() const { return *file_; }
    bool IsModified() const { return false; }
    QString Title() const;

private:
    std::unique_ptr<CFileTLS> file_;
};

}  // namespace scx::hub
