/*
 * Gives each test a private home folder through SCX_HOME, along with raw file helpers. The
 * TempHome constructor creates a new folder under the system temporary directory, remembers any
 * SCX_HOME already set, and points SCX_HOME at the folder with a trailing slash. The destructor
 * restores or removes the variable and deletes the folder. WriteBytes and ReadBytes move bytes
 * without text translation, and ScrambledFromText produces the stored form of a record file's
 * text.
 */
#include "tests/support/temp_home.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "core/codec.h"

namespace scx::test {
namespace {

// A folder of a name nobody has yet (created here, so no other test can take it).
std::string NewTempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // create_directory returns false for a name that already exists, so a taken name only uses
        // up one of the 100 attempts before the throw.
        std::string name = "scx-test-" + std::to_string(random() % 1000000000u);
        auto folder = std::filesystem::temp_directory_path() / name;
        std::error_code ec;
        if (std::filesystem::create_directory(folder, ec)) return folder.generic_string();
    }
    throw std::runtime_error("cannot make a temporary folder");
}

// Sets SCX_HOME, or removes it when `value` is null.
void SetHomeVariable(const char* value) {
#ifdef _WIN32
    _putenv_s("SCX_HOME", value ? value : "");  // "" removes it
    // Both the C runtime's table and the Win32 environment are set. A null value passed to
    // SetEnvironmentVariableA deletes the variable.
    SetEnvironmentVariableA("SCX_HOME", value);
#else
    if (value)
        setenv("SCX_HOME", value, 1);
    else
        unsetenv("SCX_HOME");
#endif
}

}  // namespace

TempHome::TempHome() {
    path_ = NewTempFolder() + "/";
    if (const char* old = std::getenv("SCX_HOME")) {
        hadPrevious_ = true;
        previous_ = old;
    }
    SetHomeVariable(path_.c_str());
}

TempHome::~TempHome() {
    SetHomeVariable(hadPrevious_ ? previous_.c_str() : nullptr);
    std::error_code ec;
    // Owner permissions are added back first so that remove_all can enter and delete entries a
    // test made read-only. Errors are ignored because this runs in a destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or a short write leaves the stream failed, and that is what triggers the
    // throw.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ScrambledFromText(std::string_view text) {
    std::string bytes;
    // The text is converted to code-page bytes first and then scrambled in place, giving the bytes
    // a record file holds.
    AppendCodePageBytes(bytes, text);
    ScrambleBytes(bytes);
    return bytes;
}

}  // namespace scx::test
