// The Windows backends against the running Windows (Wine here): the registry and its 32-bit view,
// the per-user values, and version resources next to our own reader.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/version/pe_resource.h"
#include "platform/registry/reg_value.h"
#include "platform/registry/user_registry.h"
#include "platform/registry/win32/win32_registry.h"
#include "platform/version_resource.h"
#include "platform/win32/wide.h"
#include "tests/support/pe_writer.h"

namespace scx {
namespace {

using platform::win32::Wide;
using reg::RegRoot;
using reg::RegView;

// A key of this test's own, removed afterwards.
class ScratchKey {
public:
    // The view flags go into the access mask of both this creation and the later deletion; 0 means
    // the native view, KEY_WOW64_32KEY the 32-bit one.
    ScratchKey(HKEY root, std::string path, REGSAM view = 0) : root_(root), path_(std::move(path)), view_(view) {
        RegCreateKeyExW(root_, Wide(path_).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view_, nullptr, &key_,
                        nullptr);
    }
    // RegDeleteKeyExW only removes a key without subkeys, so RegDeleteTreeW with a null subkey
    // empties the key first; the handle is closed before the key itself is deleted through the
    // same view.
    ~ScratchKey() {
        RegDeleteTreeW(key_, nullptr);
        RegCloseKey(key_);
        RegDeleteKeyExW(root_, Wide(path_).c_str(), view_, 0);
    }
    // The bytes go in as given, with their size as the length, so the caller has to encode them
    // for the value type. The ASSERT only ends this method.
    void Set(std::string_view name, DWORD type, std::string_view data) {
        ASSERT_EQ(RegSetValueExW(key_, Wide(name).c_str(), 0, type,
                                 reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
    }
    // Creates the child through the same view and closes it at once, so only its existence is left
    // behind.
    void AddChild(std::string_view name) {
        HKEY child = nullptr;
        ASSERT_EQ(RegCreateKeyExW(key_, Wide(name).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view_, nullptr,
                                  &child, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(child);
    }

private:
    HKEY root_;
    std::string path_;
    REGSAM view_;
    // Handle owned by this object, closed in the destructor.
    HKEY key_ = nullptr;
};

TEST(Win32Registry, ReadsValuesAndSubKeysAsTheOtherRegistriesDo) {
    ScratchKey key(HKEY_CURRENT_USER, "Software\\ScxTestValues");
    key.Set("Text", REG_SZ, reg::StringData("한글 text"));
    // The DWORD 42 in little-endian byte order.
    key.Set("Number", REG_DWORD, std::string("\x2a\0\0\0", 4));
    // Two strings plus the empty terminating string; the length 14 counts the embedded nulls.
    key.Set("List", REG_MULTI_SZ, reg::Utf16FromUtf8(std::string("first\0second\0\0", 14)));
    // The empty name is the key's default value.
    key.Set("", REG_SZ, reg::StringData("default"));
    for (const char* child : {"Zeta", "alpha", "Mid"}) key.AddChild(child);

    auto registry = reg::OpenWin32Registry();
    // Paths and names without regard to case, as Windows compares them.
    EXPECT_EQ(registry->ReadText(RegRoot::CurrentUser, "software\\SCXTESTVALUES", "text"), "한글 text");
    EXPECT_EQ(registry->ReadDword(RegRoot::CurrentUser, "Software\\ScxTestValues", "Number"), 42u);
    // Of a multi-string only the first string is read.
    EXPECT_EQ(registry->ReadText(RegRoot::CurrentUser, "Software\\ScxTestValues", "List"), "first");
    EXPECT_EQ(registry->ReadText(RegRoot::CurrentUser, "Software\\ScxTestValues", ""), "default");
    // A value longer than the limit of 8 reads as nullopt and is not cut short.
    EXPECT_EQ(registry->ReadText(RegRoot::CurrentUser, "Software\\ScxTestValues", "Text", 8), std::nullopt);
    EXPECT_EQ(registry->ReadText(RegRoot::CurrentUser, "Software\\ScxTestValues", "Missing"), std::nullopt);
    EXPECT_EQ(registry->OpenKey(RegRoot::CurrentUser, "Software\\ScxTestNothing"), nullptr);

    auto values = registry->OpenKey(RegRoot::CurrentUser, "Software\\ScxTestValues");
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->SubKeyCount(), 3u);
    auto names = values->SubKeyNames();
    // Sorted before comparing so that the enumeration order does not matter; byte order puts
    // "alpha" after the capitalised names.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Mid", "Zeta", "alpha"}));
    // A backslash in a child name is not walked as a path; nothing is opened.
    EXPECT_EQ(values->OpenChild("a\\b"), nullptr);
}

TEST(Win32Registry, TheThirtyTwoBitViewIsTheSystems) {
    // Written through the 32-bit view, the key lives where 32-bit programs see it: the view reads
    // it, the native view does not find it at the path the 32-bit programs use.
    ScratchKey key(HKEY_LOCAL_MACHINE, "SOFTWARE\\ScxViewTest", KEY_WOW64_32KEY);
    key.Set("Where", REG_SZ, reg::StringData("32-bit"));
    auto registry = reg::OpenWin32Registry();
    // SIZE_MAX sets no practical length limit, so only the view decides the result.
    EXPECT_EQ(registry->ReadText(RegRoot::LocalMachine, "SOFTWARE\\ScxViewTest", "Where", SIZE_MAX, RegView::Wow32),
              "32-bit");
    EXPECT_EQ(registry->ReadText(RegRoot::LocalMachine, "SOFTWARE\\ScxViewTest", "Where"), std::nullopt);
}

TEST(Win32UserValues, KeepToTheLimitsOfThePerUserFile) {
    ScratchKey cleanup(HKEY_CURRENT_USER, "Software\\ScxTestUser");
    // One call makes both nested keys, Deep and Key, and returns 1 on success.
    ASSERT_EQ(RegCreateKey("Software\\ScxTestUser\\Deep\\Key"), 1);
    EXPECT_EQ(RegWriteString("Software\\ScxTestUser\\Deep\\Key", "Name", "김 Kim", reg::kRegSz), 1);
    // The seed shows whether a read wrote into the string.
    std::string value = "unchanged";
    EXPECT_EQ(RegReadString("Software\\ScxTestUser\\Deep\\Key", "Name", value), 1);
    EXPECT_EQ(value, "김 Kim");

    struct Case {
        const char* what;
        int written;
        bool readable;
        std::string subKey, text;
        std::uint32_t type;
    };
    const Case cases[] = {
        {"255 characters fit", 1, true, "Software\\ScxTestUser\\Deep\\Key", std::string(255, 'x'), reg::kRegSz},
        {"256 do not fit the reader's buffer", 1, false, "Software\\ScxTestUser\\Deep\\Key", std::string(256, 'x'),
         reg::kRegExpandSz},
        {"no binary values", 0, false, "Software\\ScxTestUser\\Deep\\Key", "x", reg::kRegBinary},
        {"no keys made by writing", 0, false, "Software\\ScxTestUser\\Missing", "x", reg::kRegSz},
    };
    // A failed read must leave the output string as it was given.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RegWriteString(c.subKey, "Case", c.text, c.type), c.written);
        std::string read = "unchanged";
        EXPECT_EQ(RegReadString(c.subKey, "Case", read), c.readable ? 1 : 0);
        EXPECT_EQ(read, c.readable ? c.text : "unchanged");
    }
}

TEST(Win32VersionResource, TheSystemReadsTheBlockOurReaderFinds) {
    // The process ID in the name gives each process a folder of its own.
    const auto folder = std::filesystem::temp_directory_path() / ("scx-version-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    auto file = [&](const char* name) { return (folder / name).string(); };
    struct Case {
        const char* name;
        test::PeOptions options;
    };
    test::PeOptions pe32Plus, korean, none;
    pe32Plus.pe32Plus = true;
    korean.translations = {0x041204B0};
    korean.resourceLanguage = 0x412;
    none.versionResource = false;
    const Case cases[] = {{"pe32.exe", {}}, {"pe32plus.dll", pe32Plus}, {"korean.exe", korean}, {"none.exe", none}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file(c.name);
        ASSERT_TRUE(test::WritePeFile(path, {{"CompanyName", "Acme 회사"}, {"ProductVersion", "1, 2"}}, c.options));
        // For each file, including the one built without a version resource, the system reader
        // must give exactly what the own reader gives.
        EXPECT_EQ(platform::ReadSystemVersionResource(path), ReadPeVersionResource(path));
    }
    EXPECT_EQ(platform::ReadSystemVersionResource(file("missing.exe")), std::nullopt);
    // Only reached when every ASSERT above held.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace scx
