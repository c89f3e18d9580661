/*
 * Describes each kind of record file by its sections and finds a file's kind from its name or from
 * its content. AllRecordKinds holds the one static list that every lookup searches, and each
 * pointer handed out points into that list for the life of the program. RecordKindOfContent reads
 * only the section start markers of a stored file and keeps the kind whose sections are all
 * present, preferring the kind with more sections; RefuseOtherRecordKind turns a mismatch into a
 * message. CFileRecordView adds one table per section spec, in the kind's order.
 */
#include "core/record_kinds.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "base/fs_path.h"
#include "core/folders.h"
#include "core/scrambled_lines.h"
#include "core/record_columns.h"
#include "core/text_util.h"

namespace scx {

const std::vector<RecordKind>& AllRecordKinds() {
    using namespace columns;
    // Built once, on the first call. Section order is file order, and the bool marks a section
    // that holds a single row; several kinds share a section name with different columns.
    static const std::vector<RecordKind> kinds = {
        {"ipt",
         {{"#HEADER", true, kIptHeader},
          {"#USERINFO", true, kIptUserInfo},
          {"#SWLIST", false, kIptSwList}}},
        {"tls",
         {{"#HEADER", true, kTotalHeader},
          {"#USERINFO", false, kTotalUserInfo},
          {"#SWLIST", false, kTlsSwList},
          {"#PCHISTORY", false, kPcHistory},
          {"#KEYLIST", false, kTlsKeyList}}},
        {"rst",
         {{"#HEADER", true, kTotalHeader},
          {"#BASEINFO", true, kRstBaseInfo},
          {"#USERINFO", false, kTotalUserInfo},
          {"#SWLIST", false, kRstSwList},
          {"#PCHISTORY", false, kPcHistory}}},
        {"checklist", {{"#HEADER", true, kDbHeader}, {"#CHECKLIST", false, kCheckList}}},
        {"userchecklist", {{"#HEADER", true, kDbHeader}, {"#CHECKLIST", false, kUserCheckList}}},
        {"filter", {{"#HEADER", true, kDbHeader}, {"#SWLIST", false, kFilter}}},
        {"package",
         {{"#HEADER", true, kDbHeader},
          {"#PACKAGE", false, kPackage},
          {"#SUB", false, kPackageSub}}},
    };
    return kinds;
}

// A linear, case-sensitive match against the static list; nullptr for an unknown name.
const RecordKind* FindRecordKind(std::string_view name) {
    for (const auto& kind : AllRecordKinds())
        if (kind.name == name) return &kind;
    return nullptr;
}

const RecordKind* RecordKindOfFile(std::string_view path) {
    // The name is lowered first, so "Filter.DAT" matches. The fixed database names are tried
    // before any extension, and both window and font checklists map to "checklist".
    std::string name = LowerCase(GetFileNameOf(path));
    if (name == "windowchecklist.dat" || name == "fontchecklist.dat")
        return FindRecordKind("checklist");
    if (name == "userchecklist.dat") return FindRecordKind("userchecklist");
    if (name == "filter.dat") return FindRecordKind("filter");
    if (name == "package.dat") return FindRecordKind("package");
    // Only the last dot counts: "a.b.tls" gives "tls", while a name ending in a dot gives an empty
    // extension and nullptr.
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) return nullptr;
    std::string_view ext = std::string_view(name).substr(dot + 1);
    if (ext == "ipt" || ext == "tls" || ext == "rst") return FindRecordKind(ext);
    return nullptr;
}

const RecordKind* RecordKindOfContent(const std::string& path) {
    std::error_code error;
    // The error_code overload makes a missing or inaccessible path report false instead of
    // throwing.
    if (!std::filesystem::is_regular_file(FsPath(path), error)) return nullptr;  // never opens a pipe
    platform::LockedFile file;
    if (!file.Open(path, platform::Access::Read, platform::Share::DenyNone)) return nullptr;
    std::set<std::string, std::less<>> starts;
    ForEachScrambledLine(file, false, [&](int, std::string_view line) {
        if (line.empty() || line[0] != '#') return;
        std::string clean(line);
        clean.erase(std::remove(clean.begin(), clean.end(), '\r'), clean.end());
        // The CR has already been removed, so "#SWLIST_START\r" is recorded as "#SWLIST". Lines
        // without the suffix, and a line that is only the suffix, add nothing.
        if (clean.size() > 6 && clean.compare(clean.size() - 6, 6, "_START") == 0)
            starts.insert(clean.substr(0, clean.size() - 6));
    });
    const RecordKind* best = nullptr;
    for (const auto& kind : AllRecordKinds()) {
        bool all = std::all_of(kind.sections.begin(), kind.sections.end(),
                               [&](const SectionSpec& s) { return starts.count(s.name) > 0; });
        // Only a strictly larger count replaces the current best, so ties keep the earlier kind.
        // Example: markers HEADER, USERINFO, SWLIST, PCHISTORY and KEYLIST satisfy both "ipt" (3
        // sections) and "tls" (5), and "tls" wins. A file with just HEADER and CHECKLIST fits
        // "checklist" and "userchecklist" equally, and "checklist" is kept.
        if (all && (!best || kind.sections.size() > best->sections.size())) best = &kind;
    }
    return best;
}

std::string RefuseOtherRecordKind(const std::string& path, std::string_view kind) {
    const RecordKind* there = RecordKindOfContent(path);
    // Also empty when the content tells no kind, which covers a missing file, an unreadable file
    // and a file with no matching set of markers.
    if (!there || there->name == kind) return {};
    return Format("holds a .%s file; a .%s file is not written over it", std::string(there->name).c_str(),
                  std::string(kind).c_str());
}

namespace {

// Reads with a share mode that denies other users nothing, does not keep the file open afterwards,
// and never writes.
FileClassParams ViewParams() {
    FileClassParams p;
    p.loadAccess = platform::Access::Read;
    p.loadShare = platform::Share::DenyNone;
    p.keepOpen = false;
    p.writable = false;
    return p;
}

}  // namespace

CFileRecordView::CFileRecordView(const RecordKind& kind) : CFileFramework(ViewParams()) {
    for (const auto& section : kind.sections) {
        if (section.singleRow)
            AddSection<CTableSingle>(section.name, section.columns);
        else
            AddSection<CTableMulti>(section.name, section.columns);
    }
}

}  // namespace scx
