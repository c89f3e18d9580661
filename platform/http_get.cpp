// GET into a file or memory, over either backend's transfer.

#include "platform/file.h"
#include "platform/http_transfer.h"

namespace scx::platform {

// The sink writes the body into the caller's FileReplacement, refusing more than maxBytes; on
// failure a write error the sink recorded takes the place of the error text.
HttpResult HttpGetInto(const HttpRequest& request, FileReplacement& file) {
    HttpSink sink;
    sink.maxBytes = request.maxBytes;
    sink.file = &file;
    HttpResult result = PerformHttpGet(request, sink);
    if (!result.ok && !sink.writeError.empty()) result.error = "cannot write the answer: " + sink.writeError;
    return result;
}

HttpResult HttpGetToFile(const HttpRequest& request, const std::string& path) {
    FileReplacement file;
    HttpResult result;
    std::string error;
    if (!file.Begin(path, &error)) {
        result.error = "cannot write " + path + ": " + error;
        return result;
    }
    result = HttpGetInto(request, file);
    // Commit runs only after a good answer, flushed to disk and allowed to replace an existing
    // file; a failed request never commits, so the target stays as it was.
    if (result.ok && !file.Commit(false, true, &error)) {
        result.ok = false;
        result.error = "cannot write " + path + ": " + error;
    }
    return result;
}

HttpResult HttpGetText(const HttpRequest& request, std::string& body) {
    HttpSink sink;
    sink.maxBytes = request.maxBytes;
    sink.text = &body;
    return PerformHttpGet(request, sink);
}

}  // namespace scx::platform
