#include "cli/document_args.h"

#include <filesystem>
#include <system_error>

#include "core/folders.h"
#include "platform/folders.h"

namespace scx::cli {

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

std::string DocumentPath(const std::string& argument, std::string_view sub) {
    if (platform::FileExists(argument) || argument.find('/') != std::string::npos) return AbsolutePath(argument);
    return GetCheckOutFolder(sub) + argument;
}

std::string CannotReadText(const std::string& path, std::string_view kind, const CFileFramework& file) {
    std::string text = path + ": cannot be read as " + std::string(kind);
    if (!file.LastError().empty()) text += " (" + file.LastError() + ")";
    return text;
}

std::string CannotWriteText(const std::string& path, const CFileFramework& file) {
    std::string text = "cannot write " + path;
    if (!file.LastError().empty()) text += ": " + file.LastError();
    return text;
}

}  // namespace scx::cli
