#pragma once
// How the document verbs read their file arguments.

#include <string>
#include <string_view>

#include "core/file_framework.h"
#include "core/prompter.h"

namespace scx::cli {

// The path made absolute (relative to the current folder).
std::string AbsolutePath(const std::string& path);
// An existing file or anything with a "/" (on Windows also "\" or ":"), a path even when it is
// missing, becomes its absolute path; a bare name is taken as a file name in CheckOut/`sub`
// ("IPT", "TLS", "RST") and returned with that folder.
std::string DocumentPath(const std::string& argument, std::string_view sub);

// Before a verb writes `path`, a record file of `kind` ("ipt", "tls", "rst") or another file
// ("pdf", "tsv"): its folder must be there, and what is at the path must be nothing yet or a
// regular file (a link to one is written through) that no other program holds and that is no
// record file of another kind. Empty when the verb may write, else why not; asks nothing.
std::string WhyNotWritable(const std::string& path, std::string_view kind);
// The same, and then an existing file is replaced only when the user says so, as `scx scan` asks
// (--yes, --no, else the terminal).
std::string WhyNotWrite(const std::string& path, std::string_view kind, Prompter& prompter);

// Says on stderr when package.dat is there but does not load: it then folds nothing, as if missing.
void WarnUnreadablePackageFile();

// "PATH is in use by another program", or "PATH: cannot be read as WHAT (REASON)", after a failed Load.
std::string LoadFailure(const CFileFramework& file, const std::string& path, std::string_view what);
// "cannot write PATH: REASON" (or "PATH is in use by another program"), after a failed Save or SaveAs.
std::string CannotWriteText(const std::string& path, const CFileFramework& file);

}  // namespace scx::cli
