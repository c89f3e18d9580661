#pragma once
// How the document verbs read their file arguments.

#include <string>
#include <string_view>

#include "core/file_framework.h"

namespace scx::cli {

// The path made absolute (relative to the current folder).
std::string AbsolutePath(const std::string& path);
// An existing file or anything with a "/" (a path, even one that is missing) becomes its absolute
// path; a bare name is taken as a file name in CheckOut/`sub` ("IPT", "TLS", "RST") and returned
// with that folder.
std::string DocumentPath(const std::string& argument, std::string_view sub);

// "PATH: cannot be read as KIND (REASON)", for a document whose Load failed.
std::string CannotReadText(const std::string& path, std::string_view kind, const CFileFramework& file);
// "cannot write PATH: REASON", for a document whose Save or SaveAs failed.
std::string CannotWriteText(const std::string& path, const CFileFramework& file);

}  // namespace scx::cli
