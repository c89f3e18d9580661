// GET into a file or memory, over either backend's transfer.

#include <cstdio>

#include "platform/file.h"
#include "platform/http_transfer.h"
#ifdef _WIN32
#include "platform/win32/wide.h"
#endif

namespace scx::platform {
namespace {

#ifdef _WIN32
std::FILE* OpenForWriting(const std::string& path) { return _wfopen(win32::Wide(path).c_str(), L"wb"); }
void Remove(const std::string& path) { _wremove(win32::Wide(path).c_str()); }
#else
std::FILE* OpenForWriting(const std::string& path) { return std::fopen(path.c_str(), "wb"); }
void Remove(const std::string& path) { std::remove(path.c_str()); }
#endif

}  // namespace

HttpResult HttpGetToFile(const HttpRequest& request, const std::string& path) {
    HttpSink sink;
    sink.maxBytes = request.maxBytes;
    sink.file = OpenForWriting(path);
    if (!sink.file) {
        HttpResult result;
        result.error = "cannot write " + path + ": " + LastErrorText();
        return result;
    }
    HttpResult result = PerformHttpGet(request, sink);
    bool closed = std::fflush(sink.file) == 0 && std::fclose(sink.file) == 0;
    if (result.ok && !closed) {
        result.ok = false;
        result.error = "cannot write " + path;
    }
    if (!result.ok) Remove(path);
    return result;
}

HttpResult HttpGetText(const HttpRequest& request, std::string& body) {
    HttpSink sink;
    sink.maxBytes = request.maxBytes;
    sink.text = &body;
    return PerformHttpGet(request, sink);
}

}  // namespace scx::platform
