#include "core/file_framework.h"

#include <algorithm>

#include "base/fs_path.h"
#include "core/codec.h"
#include "core/folders.h"
#include "core/large_pages.h"
#include "core/scrambled_lines.h"
#include "base/trace.h"
#include "core/text_util.h"

namespace scx {
namespace {

std::function<void(const std::string&)>& WarningSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

void Warn(const std::string& text) {
    Trace("%s", text.c_str());
    if (WarningSink()) WarningSink()(text);
}

void RemoveCr(std::string& line) {
    if (line.find('\r') != std::string::npos) line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
}

}  // namespace

void CFileFramework::SetWarningSink(std::function<void(const std::string&)> sink) {
    WarningSink() = std::move(sink);
}

CTable* CFileFramework::GetTable(std::string_view name) {
    for (auto& table : tables_)
        if (table->Name() == name) return table.get();
    return nullptr;
}

const CTable* CFileFramework::GetTable(std::string_view name) const {
    return const_cast<CFileFramework*>(this)->GetTable(name);
}

CTable* CFileFramework::ResetTable(std::string_view, bool) { return nullptr; }

CTable* CFileFramework::ReplaceSection(std::string_view name, std::unique_ptr<CTable> table) {
    CTable* fresh = table.get();
    return SwapSection(name, std::move(table)) ? fresh : nullptr;
}

std::unique_ptr<CTable> CFileFramework::SwapSection(std::string_view name,
                                                    std::unique_ptr<CTable> table) {
    for (auto& slot : tables_) {
        if (slot->Name() == name) {
            std::swap(slot, table);
            return table;
        }
    }
    return nullptr;
}

std::string CFileFramework::GetDefaultFolder() const {
    switch (params_.folder) {
        case DefaultFolder::CheckOutIpt: return GetCheckOutFolder("IPT");
        case DefaultFolder::CheckOutTls: return GetCheckOutFolder("TLS");
        case DefaultFolder::CheckOutRst: return GetCheckOutFolder("RST");
        case DefaultFolder::Program: break;
    }
    return GetProgramFolder();
}

std::string CFileFramework::ResolvePath(std::string_view name, bool fullPath, bool makeFolder) const {
    if (fullPath) return std::string(name);
    std::string folder = GetDefaultFolder();
    if (makeFolder && !EnsureFolder(folder)) return {};
    return folder + std::string(name);
}

int CFileFramework::Load(std::string_view name, bool fullPath) {
    std::string path = ResolvePath(name, fullPath, false);
    lastError_.clear();
    skippedLines_ = 0;
    if (!file_.Open(path, params_.loadAccess, params_.loadShare, &lastError_)) {
        Trace("load %s: %s", path.c_str(), lastError_.c_str());
        return 0;
    }
    // Two passes over the file: the markers first (nothing is added unless every section is
    // there), then the rows. The file is read a slice at a time both times.
    if (!FindMarkers(path) || !AddRows(path)) {
        auto size = file_.Size();
        lastError_ = size && *size == 0 ? "the file is empty" : "not a file of this kind, or damaged";
        Trace("load %s: %s", path.c_str(), lastError_.c_str());
        file_.Close();
        return 0;
    }
    path_ = path;
    if (!params_.keepOpen) file_.Close();
    OnLoaded();
    return 1;
}

int CFileFramework::LoadForReading(std::string_view name, bool fullPath) {
    const FileClassParams own = params_;
    params_.loadAccess = platform::Access::Read;
    params_.loadShare = platform::Share::DenyNone;
    params_.keepOpen = false;
    const int loaded = Load(name, fullPath);
    params_ = own;
    return loaded;
}

bool CFileFramework::FindMarkers(const std::string& path) {
    std::vector<std::string> starts, ends;
    for (auto& table : tables_) {
        table->startLine = table->endLine = -1;
        starts.push_back(StartMarker(table->Name()));
        ends.push_back(EndMarker(table->Name()));
    }
    // Markers are ASCII, so the stored bytes of a line serve without decoding it.
    bool read = ForEachScrambledLine(file_, false, [&](int k, std::string_view line) {
        // Markers start with "#" (after any CR): most row lines are passed over at once.
        size_t first = line.find_first_not_of('\r');
        if (first == std::string_view::npos || line[first] != '#') return;
        std::string clean(line);
        RemoveCr(clean);
        auto match = [&](const std::vector<std::string>& markers) {
            auto it = std::find(markers.begin(), markers.end(), clean);
            return it == markers.end() ? -1 : static_cast<int>(it - markers.begin());
        };
        if (int t = match(starts); t >= 0) {
            // The format reads a repeated section's last occurrence; the earlier ones are lost.
            if (tables_[t]->startLine >= 0) {
                Warn(Format("%s: line %d: %s occurs again; the earlier one is passed over", path.c_str(), k + 1,
                            tables_[t]->Name().c_str()));
                ++skippedLines_;
            }
            tables_[t]->startLine = k;
        } else if (int e = match(ends); e >= 0)
            tables_[e]->endLine = k;
    });
    return read && std::all_of(tables_.begin(), tables_.end(), [](const auto& t) {
        return t->startLine >= 0 && t->startLine < t->endLine;
    });
}

// Each line goes to every table whose markers enclose it, in section order; so every table gets
// its rows in file order, and the tables are filled side by side in one pass over the file.
bool CFileFramework::AddRows(const std::string& path) {
    for (auto& table : tables_)
        if (auto* multi = dynamic_cast<CTableMulti*>(table.get()))
            multi->Reserve(multi->GetRowCount() + table->endLine - table->startLine - 1);
    std::string withoutCr;
    return ForEachScrambledLine(file_, true, [&](int k, std::string_view clean) {
        bool cleaned = false;
        for (auto& table : tables_) {
            if (k <= table->startLine || k >= table->endLine) continue;
            if (!cleaned && clean.find('\r') != std::string_view::npos) {
                withoutCr = clean;
                RemoveCr(withoutCr);
                clean = withoutCr;
            }
            cleaned = true;
            int row = table->AddRowText(clean, "\t");
            if (row < 0) {
                Warn(Format("%s: line %d skipped: it does not fit %s (%zu values, not %zu)", path.c_str(), k + 1,
                            table->Name().c_str(), SplitFields(clean, "\t").size(), table->Columns().size()));
                ++skippedLines_;
                if (skipObserver_) skipObserver_(*table, k, std::string(clean));
                continue;
            }
            OnRowLoaded(*table, row);
        }
    });
}

std::string CFileFramework::BuildFileBytes() const {
    // Room for the whole file at once (code page 949 is never longer than the UTF-8 it comes
    // from), so that a large file is not copied as its buffer grows.
    size_t bound = 0;
    for (const auto& table : tables_) {
        bound += 2 * table->Name().size() + 16;
        for (int i = 0; i < table->GetRowCount(); ++i) bound += table->GetRow(i)->JoinedBytes() + 1;
    }
    std::string buffer;
    buffer.reserve(bound);
    if (bound >= kLargePageRequest) OfferLargePages(buffer.data(), buffer.capacity());
    for (const auto& table : tables_) {
        std::string text = StartMarker(table->Name()) + "\r\n";
        for (int i = 0; i < table->GetRowCount(); ++i) {
            // The row's values joined by TAB, appended in place (no text per row).
            const Row& values = *table->GetRow(i);
            for (size_t v = 0; v < values.size(); ++v) {
                if (v) text += '\t';
                text += values[v];
            }
            text += "\r\n";
            // Converted a slice at a time: no whole-section text next to its converted copy.
            if (text.size() >= (1u << 16)) {
                AppendCodePageBytes(buffer, text);
                text.clear();
            }
        }
        text += EndMarker(table->Name()) + "\r\n";
        AppendCodePageBytes(buffer, text);
    }
    ScrambleBytes(buffer);
    return buffer;
}

// A file whose lines Load passed over keeps its previous version as NAME.bak before the first
// save drops those lines for good.
bool CFileFramework::KeepPreviousFile() {
    if (!keepPrevious_) {
        if (skippedLines_ > 0)
            Warn(file_.Path() + ": lines were passed over and are dropped; no copy is kept, as it would hold "
                                "the personal data removed");
        skippedLines_ = 0;
        return true;
    }
    if (skippedLines_ == 0) return true;
    auto previous = file_.ReadAll();
    std::string error = previous ? "" : platform::LastErrorText();
    std::string backup = file_.Path() + ".bak";
    if (!previous || !platform::WriteFileAtomically(backup, *previous, &error)) {
        lastError_ = "the previous file cannot be kept as " + backup + ": " + error;
        Warn(file_.Path() + ": " + lastError_);
        return false;
    }
    Warn(file_.Path() + ": lines were passed over; the previous file is kept as " + backup);
    skippedLines_ = 0;
    return true;
}

int CFileFramework::Save() {
    if (!params_.writable || !file_.IsOpen() || !CanSave()) return 0;
    std::string bytes = BuildFileBytes();
    if (bytes.empty() || !KeepPreviousFile()) return 0;
    if (!file_.Replace(bytes, &lastError_)) {
        Trace("save %s: %s", file_.Path().c_str(), lastError_.c_str());
        return 0;
    }
    if (!keepPrevious_) {
        std::error_code ignored;
        std::filesystem::remove(FsPath(file_.Path() + ".bak"), ignored);
    }
    return 1;
}

int CFileFramework::SaveAs(std::string_view name, bool fullPath) {
    if (!params_.writable) return 0;
    std::string path = ResolvePath(name, fullPath, true);
    if (path.empty()) return 0;
    std::string bytes = BuildFileBytes();
    if (bytes.empty()) return 0;
    if (!platform::WriteFileAtomically(path, bytes, &lastError_)) {
        Trace("save as %s: %s", path.c_str(), lastError_.c_str());
        OnSaveAsFailed(lastError_);
        return 0;
    }
    if (params_.saveAsSetsPath) path_ = path;
    return 1;
}

int CFileFramework::SaveInto(platform::WriteClaim& claim, std::string* error) {
    std::string reason;
    std::string bytes = params_.writable ? BuildFileBytes() : std::string();
    if (!bytes.empty() && claim.Write(bytes, &reason)) {
        if (params_.saveAsSetsPath) path_ = claim.Path();
        return 1;
    }
    if (reason.empty()) reason = "nothing to write";
    Trace("save as %s: %s", claim.Path().c_str(), reason.c_str());
    OnSaveAsFailed(reason);
    if (error) *error = reason;
    return 0;
}

}  // namespace scx
