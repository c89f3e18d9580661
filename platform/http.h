#pragma once
// Plain HTTP requests to the system's two outside servers (the checklist database server and the
// notice-feed server), and the connection test made before talking to them.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace scx::platform {

class FileReplacement;

struct HttpRequest {
    std::string url;
    std::string userAgent;
    std::vector<std::string> headers;  // "Name: value"
    int connectTimeoutMs = 10000;
    // The transfer is abandoned when fewer than minBytesPerS bytes a second arrive over
    // stallTimeoutS seconds (at least one byte in that time), or when the whole request takes
    // longer than totalTimeoutS (0: no limit). A server that trickles would otherwise hold a
    // request for hours.
    int stallTimeoutS = 30;
    int minBytesPerS = 1;
    int totalTimeoutS = 0;
    // The body may not be larger than this; a larger one fails the request.
    std::uint64_t maxBytes = 256u << 20;
    // When set, the transfer stops as soon as the flag reads 0.
    const std::atomic<int>* runFlag = nullptr;
};

struct HttpResult {
    bool ok = false;
    long status = 0;    // the HTTP status, 0 when no answer came
    int errorCode = 0;  // the transfer library's error number; 0 for an HTTP error status
    std::string error;  // what went wrong, for traces and messages
};

// GET into a file, all or nothing: only a complete answer with a 2xx status takes the file's
// place; on failure the file is as it was, and no partial body stays behind.
HttpResult HttpGetToFile(const HttpRequest& request, const std::string& path);

// GET into a new content the caller has begun (and checks and commits itself). Only a complete
// answer with a 2xx status succeeds.
HttpResult HttpGetInto(const HttpRequest& request, FileReplacement& file);

// GET into memory; `body` holds what arrived (also on an error status).
HttpResult HttpGetText(const HttpRequest& request, std::string& body);

// True when a TCP connection to host:port opens within the timeout. The system asks this before it
// talks to a server: the machine is "online" for it when that server can be reached.
bool CanConnect(const std::string& host, int port, int timeoutMs);

}  // namespace scx::platform
