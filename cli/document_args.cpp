/*
 * Turns file arguments into paths and builds the refusal texts that verbs print. DocumentPath
 * sends a bare name to a CheckOut subfolder and makes anything path-like absolute. WhyNotWritable
 * checks a write target from its folder down to its record kind, and WhyNotWrite adds the
 * overwrite question after it. LoadFailure and CannotWriteText turn a CFileFramework's last error
 * into a message, and the in-use error gets its own wording.
 */
#include "cli/document_args.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "agent/scan/user_info.h"
#include "base/fs_path.h"
#include "core/db/checklist_database.h"
#include "core/folders.h"
#include "core/record_kinds.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace scx::cli {

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    // On any filesystem error the argument is returned unchanged. lexically_normal removes "." and
    // ".." parts without touching the disk, so "a/../b" becomes the current folder plus "b" even
    // when "a" does not exist.
    auto absolute = std::filesystem::absolute(FsPath(path), error);
    return error ? path : Utf8Path(absolute.lexically_normal());
}

namespace {

// Windows also writes a path with "\" or starts it with a drive's "C:".
#ifdef _WIN32
constexpr std::string_view kPathMarks = "/\\:";
#else
constexpr std::string_view kPathMarks = "/";
#endif

}  // namespace

std::string DocumentPath(const std::string& argument, std::string_view sub) {
    // A name that exists in the current folder is used from there. With sub "IPT", a missing
    // "x.ipt" becomes the CheckOut IPT folder joined directly with "x.ipt", while "dir/x.ipt" is
    // made absolute whether it exists or not.
    if (platform::FileExists(argument) || argument.find_first_of(kPathMarks) != std::string::npos)
        return AbsolutePath(argument);
    return GetCheckOutFolder(sub) + argument;
}

std::string WhyNotWritable(const std::string& path, std::string_view kind) {
    std::error_code error;
    const std::filesystem::path fsPath = FsPath(path);
    // A bare file name has no parent, so its folder is the current one. The checks below run in
    // order, and the first one that fails gives the answer.
    const std::filesystem::path folder = fsPath.has_parent_path() ? fsPath.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, error)) return path + ": no such folder " + Utf8Path(folder);
    // A missing file may be created once its folder is there. exists with an error code counts a
    // failed check as missing.
    if (!std::filesystem::exists(fsPath, error)) return {};
    if (!std::filesystem::is_regular_file(fsPath, error)) return path + " is not a regular file";
    // Only an existing regular file reaches the in-use and record-kind checks. A refusal from
    // RefuseOtherRecordKind is put after the path.
    if (platform::IsFileHeld(path)) return path + " is in use by another program";
    if (std::string refused = RefuseOtherRecordKind(path, kind); !refused.empty()) return path + " " + refused;
    return {};
}

std::string WhyNotWrite(const std::string& path, std::string_view kind, Prompter& prompter) {
    if (std::string why = WhyNotWritable(path, kind); !why.empty()) return why;
    std::error_code error;
    // This is reached only after WhyNotWritable accepted the path. A file that is still missing
    // needs no question, and declining an existing one gives the "not replaced" refusal.
    if (!std::filesystem::exists(FsPath(path), error)) return {};
    if (!prompter.AskYesNo(path + std::string(scan::kOverwriteQuestion))) return path + ": not replaced";
    return {};
}

void WarnUnreadablePackageFile() {
    std::string path = GetProgramFolder() + std::string(CheckListFileName(CheckListFile::Package));
    // Only a package file that is present but yields no list is reported; a missing one prints
    // nothing.
    if (platform::FileExists(path) && !GetPackageList())
        std::cerr << path << ": cannot be read as a package file; packages are not folded\n";
}

std::string LoadFailure(const CFileFramework& file, const std::string& path, std::string_view what) {
    // The in-use error replaces the generic text. The reason is added in parentheses only when the
    // file recorded one.
    if (file.LastError() == platform::kFileInUse) return path + " is in use by another program";
    std::string text = path + ": cannot be read as " + std::string(what);
    if (!file.LastError().empty()) text += " (" + file.LastError() + ")";
    return text;
}

std::string CannotWriteText(const std::string& path, const CFileFramework& file) {
    if (file.LastError() == platform::kFileInUse) return path + " is in use by another program";
    std::string text = "cannot write " + path;
    if (!file.LastError().empty()) text += ": " + file.LastError();
    return text;
}

}  // namespace scx::cli
