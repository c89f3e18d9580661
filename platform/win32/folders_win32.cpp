#include "platform/folders.h"

#include <shlobj.h>

#include <cstdlib>

#include "platform/win32/wide.h"

namespace scx::platform {
namespace {

using win32::Utf8;
using win32::Wide;

std::string WithSlash(std::string dir) {
    if (dir.empty() || (dir.back() != '/' && dir.back() != '\\')) dir += '/';
    return dir;
}

std::string Environment(const wchar_t* name) {
    wchar_t buffer[32768];
    DWORD n = GetEnvironmentVariableW(name, buffer, static_cast<DWORD>(std::size(buffer)));
    return n > 0 && n < std::size(buffer) ? Utf8(std::wstring_view(buffer, n)) : std::string();
}

std::string KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path) == S_OK) folder = Utf8(path);
    CoTaskMemFree(path);
    for (char& c : folder)
        if (c == '\\') c = '/';
    return folder;
}

void MakeFolders(const std::string& path) {
    // "C:/" needs no making; a share's "//server/share/" cannot be made.
    for (size_t i = 3; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\') {
            std::string prefix = path.substr(0, i);
            if (!FolderExists(prefix)) MakeFolder(prefix);
        }
    }
}

// Whether a file can be made in `folder` (a folder under Program Files usually refuses).
bool CanWriteIn(const std::string& folder) {
    std::wstring probe = Wide(folder) + L"scx-write-probe-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    win32::Handle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file.Valid();
}

DWORD Attributes(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()); }

}  // namespace

// Windows has no XDG folders: a variable that is set still counts (tests set them); else the
// user's roaming application data stands for the configuration and the local one for data.
std::string XdgBaseFolder(const char* variable, const char* underHome) {
    std::string set = Environment(Wide(variable).c_str());
    if (!set.empty()) return set;
    std::string under = underHome;
    if (under == ".config") return KnownFolder(FOLDERID_RoamingAppData);
    if (under == ".local/share") return KnownFolder(FOLDERID_LocalAppData);
    return KnownFolder(FOLDERID_Profile) + "/" + under;
}

bool FolderExists(const std::string& path) {
    DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileExists(const std::string& path) {
    DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MakeFolder(const std::string& path) { return CreateDirectoryW(Wide(path).c_str(), nullptr) != 0; }

std::string ExecutableFolder() {
    std::wstring exe(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    if (n == 0 || n >= exe.size()) return "./";
    std::string path = Utf8(std::wstring_view(exe.data(), n));
    for (char& c : path)
        if (c == '\\') c = '/';
    return path.substr(0, path.rfind('/') + 1);
}

// A Windows program is unpacked or installed as one folder: its shared files lie beside it.
std::string InstalledShareFolder() { return {}; }

std::string DataFolder() {
    std::string home = Environment(L"SCX_HOME");
    if (!home.empty()) return WithSlash(home);
    std::string exeFolder = ExecutableFolder();
    if (CanWriteIn(exeFolder)) return exeFolder;
    std::string local = WithSlash(XdgBaseFolder("XDG_DATA_HOME", ".local/share")) + "scrutinex/";
    MakeFolders(local);
    return local;
}

void SetDataFolder(const std::string& dir) {
    // Both the C runtime's copy of the environment and the process's, which started programs get.
    _wputenv_s(L"SCX_HOME", Wide(dir).c_str());
    SetEnvironmentVariableW(L"SCX_HOME", Wide(dir).c_str());
}

}  // namespace scx::platform
