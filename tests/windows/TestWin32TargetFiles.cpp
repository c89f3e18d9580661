// What the inspection walks on the PC itself, as Windows (Wine here) tells it: one listing gives
// each entry's facts, a drive's root is its root, a link is followed only on its drive's volume and
// a folder is entered once, the fixed disks have their sizes.

#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "base/text.h"
#include "platform/file_names.h"
#include "platform/target/backends.h"
#include "platform/target/disks.h"
#include "platform/target/walk_guard.h"
#include "platform/target/win32/host_files_win32.h"
#include "platform/win32/wide.h"
#include "tests/support/temp_home.h"

namespace scx {
namespace {

using namespace target;
using platform::win32::Wide;

// A file of a UTF-8 name (the C library's narrow names are the ANSI code page's).
void MakeFile(const std::string& path, std::string_view bytes) {
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    CloseHandle(file);
}

TEST(Win32TargetFiles, OneListingGivesWhatALookAtEachEntryGives) {
    test::TempHome home;
    const std::string folder = home.Path() + "listing";
    ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr));
    for (const char* name : {"b.txt", "A.exe", "_x", "한글.txt"}) MakeFile(folder + "/" + name, "12345");
    ASSERT_TRUE(CreateDirectoryW(Wide(folder + "/Sub").c_str(), nullptr));
    ASSERT_TRUE(SetFileAttributesW(Wide(folder + "/_x").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));

    int error = -1;
    auto entries = ReadHostFolder(folder, &error);
    EXPECT_EQ(error, 0);
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    // NTFS's order: capitals compared, so "_" (after "Z") comes after "Sub".
    EXPECT_EQ(names, (std::vector<std::string>{"A.exe", "b.txt", "Sub", "_x", "한글.txt"}));
    const std::int64_t now = std::time(nullptr);
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(entry.facts);
        auto looked = HostFileFacts(HostChildPath(folder, entry.name));
        ASSERT_TRUE(looked);
        EXPECT_EQ(entry.facts->attributes, looked->attributes);
        EXPECT_EQ(entry.facts->size, looked->size);
        EXPECT_EQ(entry.facts->created, looked->created);
        ASSERT_TRUE(looked->created);
        EXPECT_LE(std::abs(*looked->created - now), 300);
        EXPECT_EQ(entry.kind == EntryKind::Folder, (looked->attributes & kAttrDirectory) != 0);
        EXPECT_EQ(looked->size, entry.kind == EntryKind::Folder ? 0u : 5u);
        // A folder's index comes with the listing, the one opening the folder gives.
        ASSERT_EQ(entry.folderIndex.has_value(), entry.kind == EntryKind::Folder);
        if (entry.folderIndex) {
            auto opened = win32::FollowedInformation(HostChildPath(folder, entry.name));
            ASSERT_TRUE(opened);
            EXPECT_EQ(*entry.folderIndex, win32::FileIndexOf(*opened));
        }
    }
    EXPECT_EQ(entries[3].facts->attributes & (kAttrHidden | kAttrReadOnly), kAttrHidden | kAttrReadOnly);

    EXPECT_TRUE(ReadHostFolder(folder + "/missing", &error).empty());
    EXPECT_EQ(error, ENOENT);
}

TEST(Win32TargetFiles, ADriveIsItsRootNotItsCurrentFolder) {
    auto root = HostFileFacts("C:");
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->attributes & kAttrDirectory);
    bool windows = false;
    for (const auto& entry : ReadHostFolder("C:")) windows = windows || LowerCase(entry.name) == "windows";
    EXPECT_TRUE(windows);
    EXPECT_TRUE(HostEntryExists("C:/WINDOWS/System32"));  // Windows compares without regard to case
}

TEST(Win32TargetFiles, TheWalkEntersAFolderOnceAndStaysOnItsDrivesVolume) {
    test::TempHome home;
    const std::string folder = home.Path() + "walk";
    ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr));
    std::string error;
    auto pc = OpenHostTarget(&error);
    ASSERT_TRUE(pc) << error;
    ASSERT_EQ(std::toupper(folder[0]), 'C');

    WalkGuard walk(*pc);
    ASSERT_TRUE(walk.BeginDrive('C'));
    EXPECT_TRUE(walk.EnterFolder(folder));
    // The same folder by another spelling is the same file index.
    std::string other = folder;
    for (char& c : other) c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_FALSE(walk.EnterFolder(other));
    EXPECT_FALSE(walk.EnterFolder("Z:/")) << "another volume";
    // A listing tells a folder's index without opening it: the same folder as by its path.
    const std::string listed = home.Path() + "listed";
    ASSERT_TRUE(CreateDirectoryW(Wide(listed).c_str(), nullptr));
    int met = 0;
    for (const auto& entry : ReadHostFolder(home.Path())) {
        if (entry.name == "walk") {
            ++met;
            EXPECT_FALSE(walk.EnterFolder(folder, entry)) << "entered already";
        } else if (entry.name == "listed") {
            ++met;
            EXPECT_TRUE(walk.EnterFolder(listed, entry));
            EXPECT_FALSE(walk.EnterFolder(listed)) << "entered already";
        }
    }
    EXPECT_EQ(met, 2);
    EXPECT_FALSE(walk.BeginDrive('C')) << "a drive's root is entered once a run";

    // Wine says it made a link and makes none (its walks meet the host's links as plain folders,
    // which scan_native.sh covers): on Windows the links themselves.
    const std::string up = folder + "/up", away = folder + "/away";
    if (!CreateSymbolicLinkW(Wide(up).c_str(), Wide(folder).c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) ||
        !HostEntryExists(up))
        GTEST_SKIP() << "no symbolic links here";
    ASSERT_TRUE(CreateSymbolicLinkW(Wide(away).c_str(), L"Z:\\", SYMBOLIC_LINK_FLAG_DIRECTORY));
    WalkGuard fresh(*pc);
    ASSERT_TRUE(fresh.BeginDrive('C'));
    EXPECT_TRUE(fresh.EnterFolder(folder));
    auto entries = ReadHostFolder(folder);
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& entry : entries) EXPECT_EQ(entry.kind, EntryKind::Link) << entry.name;
    auto upFacts = fresh.EntryFacts(up, entries[1]);
    ASSERT_TRUE(upFacts);
    EXPECT_EQ(upFacts->attributes & (kAttrDirectory | kAttrReparsePoint), kAttrDirectory | kAttrReparsePoint);
    EXPECT_FALSE(fresh.EnterFolder(up)) << "the folder itself, entered already";
    EXPECT_FALSE(fresh.EntryFacts(away, entries[0])) << "Z: is another volume";
    EXPECT_FALSE(fresh.EnterFolder(away));
}

TEST(Win32TargetFiles, TheFixedDisksHaveTheirSizes) {
    std::string error;
    auto pc = OpenHostTarget(&error);
    ASSERT_TRUE(pc) << error;
    auto disks = FixedDisks(*pc);
    ASSERT_FALSE(disks.empty());
    EXPECT_EQ(disks[0].root, "C:\\");
    ASSERT_TRUE(disks[0].totalBytes);
    EXPECT_GT(*disks[0].totalBytes, 0u);
    EXPECT_FALSE(disks[0].label.empty());
}

TEST(Win32FileNames, ARenameThatMustNotReplaceLeavesBothFiles) {
    test::TempHome home;
    test::WriteBytes(home.File("from"), "new");
    test::WriteBytes(home.File("to"), "old");
    EXPECT_FALSE(platform::RenameFileNoReplace(home.File("from"), home.File("to")));
    EXPECT_EQ(test::ReadBytes(home.File("to")), "old");
    EXPECT_EQ(test::ReadBytes(home.File("from")), "new");
    EXPECT_TRUE(platform::RenameFileNoReplace(home.File("from"), home.File("free")));
    EXPECT_EQ(test::ReadBytes(home.File("free")), "new");
}

TEST(Win32TargetFiles, AFileAnotherProgramHoldsUnsharedIsRefused) {
    test::TempHome home;
    test::WriteBytes(home.File("held"), "x");
    EXPECT_FALSE(HostFileRefused(home.File("held")));
    HANDLE held = CreateFileW(Wide(home.File("held")).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(HostFileRefused(home.File("held")));
    CloseHandle(held);
    EXPECT_FALSE(HostFileRefused(home.File("missing")));
}

}  // namespace
}  // namespace scx
