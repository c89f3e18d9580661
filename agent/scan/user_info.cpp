/*
 * Checks, stores and reads back the user details that name the result file. CheckUserInfo first
 * cleans each name, then tests the group, user, name parts, PC kind, disks and overwrite in that
 * order; the first test that fails shows its message through the prompter and is returned. Only an
 * accepted check writes the names to the registry through WriteUserInfoValues, and
 * ReadUserInfoValues reads them back filtered. Result files are named group_user_suffix.ipt in the
 * IPT checkout folder.
 */
#include "agent/scan/user_info.h"

#include <iterator>
#include <utility>

#include "core/folders.h"
#include "core/safe_cell.h"
#include "platform/file_names.h"
#include "platform/folders.h"
#include "platform/registry/reg_value.h"
#include "platform/registry/user_registry.h"

namespace scx::scan {
namespace {

// Only spaces are trimmed, not tabs: "  ab " becomes "ab", and a text of only spaces becomes
// empty.
void Trim(std::string& text) {
    size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(b, text.find_last_not_of(' ') - b + 1);
}

std::string IptFolder() {
    std::string folder = GetCheckOutFolder("IPT");
    // One trailing slash is dropped so that ResultFilePath can add its own without doubling it.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string ResultFileName(std::string_view group, std::string_view user, std::string_view suffix) {
    return std::string(group) + "_" + std::string(user) + "_" + std::string(suffix) + ".ipt";
}

// The check of what makes the file name (`named`: the system names the file), or Accepted.
UserInfoCheck CheckNameParts(const UserInfo& info, Prompter& prompter, bool named) {
    // The order of this table decides which part is reported when more than one is refused.
    const std::pair<const std::string*, UserInfoCheck> parts[] = {
        {&info.groupName, UserInfoCheck::GroupName},
        {&info.userName, UserInfoCheck::UserName},
        {&info.suffix, UserInfoCheck::Suffix},
    };
    const std::string_view labels[] = {"회사(부서)명", "사용자명", "결과파일명"};
    for (size_t k = 0; k < std::size(parts); ++k) {
        const std::string refusal = CodePageRefusal(labels[k], *parts[k].first);
        if (refusal.empty()) continue;
        prompter.ShowMessage(refusal);
        return parts[k].second;
    }
    // A path given by the caller is not built from the parts, so the suffix characters and the
    // name length are left unchecked.
    if (!named) return UserInfoCheck::Accepted;
    if (info.suffix.find_first_of(kSuffixFilterChars) != std::string::npos) {
        prompter.ShowMessage(kSuffixFilterMessage);
        return UserInfoCheck::Suffix;
    }
    if (!platform::FileNameFits(ResultFileName(info.groupName, info.userName, info.suffix))) {
        prompter.ShowMessage(kNameTooLongMessage);
        return UserInfoCheck::Suffix;
    }
    return UserInfoCheck::Accepted;
}

}  // namespace

// Drops each character found in kNameFilterChars; `removed`, when not null, tells whether any
// character was dropped.
std::string FilterName(std::string_view text, bool* removed) {
    std::string out;
    bool any = false;
    for (char c : text) {
        if (kNameFilterChars.find(c) != std::string_view::npos)
            any = true;
        else
            out += c;
    }
    if (removed) *removed = any;
    return out;
}

std::string ResultFilePath(std::string_view group, std::string_view user, std::string_view suffix) {
    return IptFolder() + "/" + ResultFileName(group, user, suffix);
}

// Cleaning runs before the emptiness tests, so a group made only of spaces counts as missing.
UserInfoCheck CheckUserInfo(UserInfo& info, Prompter& prompter, std::string_view resultPath) {
    // A TAB or line break pasted into a name would break the #USERINFO row and the file name.
    for (auto* text : {&info.pcName, &info.groupName, &info.userName, &info.suffix}) {
        MakeSafeCell(*text);
        Trim(*text);
    }
    if (info.groupName.empty()) {
        prompter.ShowMessage(kGroupMissingMessage);
        return UserInfoCheck::GroupName;
    }
    if (info.userName.empty()) {
        prompter.ShowMessage(kUserMissingMessage);
        return UserInfoCheck::UserName;
    }
    if (UserInfoCheck names = CheckNameParts(info, prompter, resultPath.empty()); names != UserInfoCheck::Accepted) return names;
    if (info.pcKind != 0 && info.pcKind != 1) {
        prompter.ShowMessage(kPcKindMessage);
        return UserInfoCheck::PcKind;
    }
    if (info.disks.empty()) {
        prompter.ShowMessage(kDisksMissingMessage);
        return UserInfoCheck::Disks;
    }
    std::string path =
        resultPath.empty() ? ResultFilePath(info.groupName, info.userName, info.suffix) : std::string(resultPath);
    // Declining the overwrite returns Overwrite before anything is written to the registry.
    if (platform::FileExists(path) && !prompter.AskYesNo(path + std::string(kOverwriteQuestion)))
        return UserInfoCheck::Overwrite;
    WriteUserInfoValues(info.groupName, info.userName, info.suffix);
    return UserInfoCheck::Accepted;
}

void WriteUserInfoValues(std::string_view group, std::string_view user, std::string_view suffix) {
    RegCreateKey(kScrutinexKey);
    // FileName is stored without the ".ipt" extension that ResultFileName adds.
    std::string fileName = std::string(group) + "_" + std::string(user) + "_" + std::string(suffix);
    RegWriteString(kScrutinexKey, "FileName", fileName, reg::kRegSz);
    RegWriteString(kScrutinexKey, "FilePath", IptFolder(), reg::kRegSz);
    RegWriteString(kScrutinexKey, "GroupName", group, reg::kRegSz);
    RegWriteString(kScrutinexKey, "UserName", user, reg::kRegSz);
}

StoredNames ReadUserInfoValues() {
    auto read = [](const char* name) {
        std::string value;
        RegReadString(kScrutinexKey, name, value);
        return FilterName(SafeCell(value));  // the file may have been edited by hand
    };
    return {read("GroupName"), read("UserName")};
}

// Takes the first character of each disk and skips empty ones, so {"C:", "", "D:"} gives "CD".
std::string DriveLettersOf(const std::vector<std::string>& disks) {
    std::string letters;
    for (const auto& disk : disks)
        if (!disk.empty()) letters += disk[0];
    return letters;
}

}  // namespace scx::scan
