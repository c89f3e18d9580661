#pragma once
// Inside the HTTP backends: where a body goes, and the one transfer each backend implements.
// HttpGetToFile and HttpGetText (http_get.cpp) are shared.

#include <string>

#include "platform/file.h"
#include "platform/http.h"

namespace scx::platform {

struct HttpSink {
    FileReplacement* file = nullptr;  // the body goes here, or else
    std::string* text = nullptr;      // here
    std::uint64_t received = 0;
    std::uint64_t maxBytes = 0;
    std::string writeError;  // why the file did not take the bytes

    bool TooLarge() const { return received > maxBytes; }
    // Stores the bytes; false when the body passes the cap or the file does not take them.
    bool Take(const char* data, std::size_t size) {
        received += size;
        if (TooLarge()) return false;
        if (file) {
            if (file->Append(std::string_view(data, size))) return true;
            writeError = LastErrorText();
            return false;
        }
        text->append(data, size);
        return true;
    }
};

// One GET into the sink: ok only for a complete 2xx answer.
HttpResult PerformHttpGet(const HttpRequest& request, HttpSink& sink);

}  // namespace scx::platform
