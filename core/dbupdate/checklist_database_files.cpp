/*
 * Gives the update its access to the checklist databases. A version is checked by loading the file
 * into a temporary object of its own class, which goes away on return. Other calls release every
 * loaded database or reload one through its accessor.
 */
#include "core/dbupdate/checklist_database_files.h"

namespace scx {
namespace {

template <typename File>
std::optional<std::string> VersionOf(const std::string& path) {
    File file;
    if (!file.LoadForReading(path, true)) return std::nullopt;
    // A file that loads but has no header row gives an empty text rather than none, so the update
    // still counts it as valid.
    return file.Header().GetRowCount() > 0 ? file.Header().GetCell(0, "Version") : std::string();
}

}  // namespace

void CheckListDatabaseFiles::ReleaseAll() { ReleaseCheckListDatabase(); }

std::optional<std::string> CheckListDatabaseFiles::LoadedVersion(CheckListFile file, const std::string& path) {
    switch (file) {
        case CheckListFile::Window:
        case CheckListFile::Font: return VersionOf<CFileCheckList>(path);
        case CheckListFile::User: return VersionOf<CFileUserCheckList>(path);
        case CheckListFile::Package: return VersionOf<CFilePackage>(path);
        case CheckListFile::Filter: return VersionOf<CFileFilter>(path);
    }
    // Reached only for a value that is none of the enumerators.
    return std::nullopt;
}

void CheckListDatabaseFiles::Reload(CheckListFile file) {
    switch (file) {
        case CheckListFile::Window: GetWindowCheckList(); break;
        case CheckListFile::Font: GetFontCheckList(); break;
        case CheckListFile::User: GetUserCheckList(); break;
        case CheckListFile::Package: GetPackageList(); break;
        case CheckListFile::Filter: GetFilterList(); break;
    }
}

}  // namespace scx
