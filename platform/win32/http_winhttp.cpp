// HTTP through WinHTTP; the connection test through Winsock.

#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/http_transfer.h"
#include "platform/win32/wide.h"

namespace scx::platform {

using win32::Wide;
namespace {

using Clock = std::chrono::steady_clock;

// Codes without their own message come out as "transfer error " followed by the decimal code.
std::string ErrorText(DWORD code) {
    switch (code) {
        case ERROR_WINHTTP_TIMEOUT: return "the server did not answer in time";
        case ERROR_WINHTTP_NAME_NOT_RESOLVED: return "the server's name cannot be resolved";
        case ERROR_WINHTTP_CANNOT_CONNECT: return "cannot connect to the server";
        case ERROR_WINHTTP_CONNECTION_ERROR: return "the connection was broken";
        case ERROR_WINHTTP_UNRECOGNIZED_SCHEME: return "only http and https are used";
        case ERROR_WINHTTP_OPERATION_CANCELLED: return "the transfer was stopped";
        default: return "transfer error " + std::to_string(code);
    }
}

// Closes a handle once, from whichever thread gets there first. Closing the request handle from
// another thread is how a blocking WinHTTP call is cancelled.
class SharedHandle {
public:
    explicit SharedHandle(HINTERNET handle) : handle_(handle) {}
    ~SharedHandle() { Close(); }
    HINTERNET Get() const { return handle_.load(); }
    // The atomic exchange gives the handle to exactly one caller, so the watchdog thread and the
    // destructor never both close it.
    void Close() {
        if (HINTERNET handle = handle_.exchange(nullptr)) WinHttpCloseHandle(handle);
    }

private:
    std::atomic<HINTERNET> handle_;
};

// Stops the request when the run flag reads 0 or the whole request has taken too long.
class Watchdog {
public:
    // The thread starts only when there is something to watch, a run flag or a positive total
    // timeout; otherwise the destructor has nothing to join.
    Watchdog(SharedHandle& request, const HttpRequest& settings) : request_(request), settings_(settings) {
        if (settings.runFlag || settings.totalTimeoutS > 0) thread_ = std::thread([this] { Watch(); });
    }
    ~Watchdog() {
        {
            // Setting done_ under the mutex before notifying means Watch either sees it before
            // waiting or is woken, so the join need not wait for the next 100 ms poll.
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    bool Fired() const { return fired_.load(); }
    bool TimedOut() const { return timedOut_.load(); }

private:
    void Watch() {
        // With no total timeout the deadline is just now, and the check below ignores it.
        const auto deadline = Clock::now() + std::chrono::seconds(settings_.totalTimeoutS);
        std::unique_lock lock(mutex_);
        while (!done_) {
            // The run flag is read, not signalled, so a stop is noticed about 100 ms late at most.
            wake_.wait_for(lock, std::chrono::milliseconds(100));
            if (done_) return;
            const bool late = settings_.totalTimeoutS > 0 && Clock::now() >= deadline;
            if (late || (settings_.runFlag && settings_.runFlag->load() == 0)) {
                // timedOut_ is stored before fired_, so a reader that sees Fired() true and then
                // asks TimedOut() gets the right cause.
                timedOut_ = late;
                fired_ = true;
                // Returning right after means this thread closes the handle once; the request's
                // own destructor then finds it null.
                request_.Close();
                return;
            }
        }
    }

    SharedHandle& request_;
    // Both are held by reference: PerformHttpGet declares the Watchdog after the request handle
    // and the settings outlive it, so it is destroyed first.
    const HttpRequest& settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_{false};
    std::atomic<bool> timedOut_{false};
    std::thread thread_;
};

// An empty text falls back to the message of the code.
HttpResult Fail(HttpResult result, DWORD code, std::string text = {}) {
    result.errorCode = static_cast<int>(code);
    result.error = text.empty() ? ErrorText(code) : std::move(text);
    return result;
}

// Reads the body, keeping to the size cap and the minimum average rate (checked over windows of
// stallTimeoutS seconds; a read that gets nothing for that long fails by the receive timeout).
HttpResult ReadBody(HINTERNET request, const HttpRequest& settings, HttpSink& sink, HttpResult result) {
    // Each read takes at most 64 KiB, even when more is available.
    std::string buffer(64 * 1024, '\0');
    // Worked case: stallTimeoutS 10 and minBytesPerS 1000 give 10 s windows that must each bring
    // 10000 bytes; zero or negative settings count as 1.
    const auto window = std::chrono::seconds(std::max(settings.stallTimeoutS, 1));
    const std::uint64_t windowMinimum =
        static_cast<std::uint64_t>(std::max(settings.minBytesPerS, 1)) * std::max(settings.stallTimeoutS, 1);
    auto windowStart = Clock::now();
    std::uint64_t windowBytes = 0;
    for (;;) {
        // Waits for some of the body (at most the receive timeout), then takes what is there.
        DWORD available = 0;
        if (!WinHttpQueryDataAvailable(request, &available)) return Fail(result, GetLastError());
        // Nothing available means the body has ended, and the result so far is returned as it
        // stands.
        if (available == 0) return result;
        DWORD got = 0;
        if (!WinHttpReadData(request, buffer.data(), std::min<DWORD>(available, static_cast<DWORD>(buffer.size())), &got))
            return Fail(result, GetLastError());
        if (got == 0) return result;
        // The sink refuses either over its size cap or because it cannot store the bytes; TooLarge
        // tells the two apart.
        if (!sink.Take(buffer.data(), got))
            return sink.TooLarge() ? Fail(result, ERROR_NOT_ENOUGH_MEMORY, "the answer is too large")
                                   : Fail(result, ERROR_WRITE_FAULT, "cannot write the answer");
        windowBytes += got;
        // The rate is checked only once a read ends after the window has passed, so a window may
        // run longer than its nominal length and still be compared with the full minimum.
        if (Clock::now() - windowStart >= window) {
            if (windowBytes < windowMinimum) return Fail(result, ERROR_WINHTTP_TIMEOUT, "the answer arrives too slowly");
            windowStart = Clock::now();
            windowBytes = 0;
        }
    }
}

}  // namespace

// Cracks the URL, opens session, connection and request handles (closed in reverse order by their
// SharedHandles), sends a GET, reads the status and streams the body into the sink; only statuses
// 200 to 299 count as success.
HttpResult PerformHttpGet(const HttpRequest& settings, HttpSink& sink) {
    HttpResult result;
    std::wstring url = Wide(settings.url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    // Nonzero lengths with null pointers make WinHttpCrackUrl point into url instead of copying,
    // so the parts are valid only while url lives.
    parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) return Fail(result, GetLastError(), "bad address " + settings.url);
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)
        return Fail(result, ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
    std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    // The path and the extra info (query and fragment) lie next to each other in url, so one
    // combined length covers both.
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength + parts.dwExtraInfoLength);
    if (path.empty()) path = L"/";

    SharedHandle session(WinHttpOpen(Wide(settings.userAgent).c_str(), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                     WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session.Get()) return Fail(result, GetLastError());
    // The stall limit serves as both the send and the receive timeout, e.g. stallTimeoutS 0 still
    // gives 1000 ms; the connect timeout serves resolving and connecting.
    const int stallMs = std::max(settings.stallTimeoutS, 1) * 1000;
    WinHttpSetTimeouts(session.Get(), settings.connectTimeoutMs, settings.connectTimeoutMs, stallMs, stallMs);
    SharedHandle connection(WinHttpConnect(session.Get(), host.c_str(), parts.nPort, 0));
    if (!connection.Get()) return Fail(result, GetLastError());
    SharedHandle request(WinHttpOpenRequest(connection.Get(), L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                            WINHTTP_DEFAULT_ACCEPT_TYPES,
                                            parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0));
    if (!request.Get()) return Fail(result, GetLastError());
    // Redirects are not followed: the servers answer where they are asked.
    DWORD noRedirects = WINHTTP_DISABLE_REDIRECTS;
    WinHttpSetOption(request.Get(), WINHTTP_OPTION_DISABLE_FEATURE, &noRedirects, sizeof noRedirects);
    std::wstring headers;
    for (const auto& header : settings.headers) headers += Wide(header) + L"\r\n";

    // Started after the request handle exists and before the send, so the send, the wait for
    // headers and every body read can be cut off.
    Watchdog watchdog(request, settings);
    // When the watchdog closed the handle, the failure gets a message naming that cause instead of
    // the WinHTTP text; the error code is kept.
    auto stopped = [&](HttpResult failed) {
        if (watchdog.Fired())
            failed.error = watchdog.TimedOut() ? "timed out: the transfer took longer than its limit" : "the transfer was stopped";
        return failed;
    };
    // A header length of -1 has WinHTTP take the headers as a zero-terminated string.
    if (!WinHttpSendRequest(request.Get(), headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
                            headers.empty() ? 0 : static_cast<DWORD>(-1), WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !WinHttpReceiveResponse(request.Get(), nullptr))
        return stopped(Fail(result, GetLastError()));
    DWORD status = 0;
    DWORD size = sizeof status;
    if (WinHttpQueryHeaders(request.Get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                            WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX))
        result.status = static_cast<long>(status);
    result = ReadBody(request.Get(), settings, sink, result);
    if (!result.error.empty()) return stopped(result);
    // The body read so far stays in the sink; only the error is set here.
    if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
        return result;
    }
    result.ok = true;
    return result;
}

// Tries each resolved address in turn with a non-blocking connect, waiting up to timeoutMs for
// each, and stops at the first that becomes writable; each socket is closed whether or not it
// connected.
bool CanConnect(const std::string& host, int port, int timeoutMs) {
    // Winsock is started once per process, on the first call, through the static's thread-safe
    // initialisation, and is never cleaned up.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started) return false;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return false;
    bool connected = false;
    for (addrinfo* it = found; it && !connected; it = it->ai_next) {
        SOCKET s = socket(it->ai_family, it->ai_socktype, it->ai_protocol);
        if (s == INVALID_SOCKET) continue;
        u_long nonBlocking = 1;
        ioctlsocket(s, FIONBIO, &nonBlocking);
        if (connect(s, it->ai_addr, static_cast<int>(it->ai_addrlen)) == 0) {
            connected = true;
        } else if (WSAGetLastError() == WSAEWOULDBLOCK) {
            fd_set writable, failed;
            FD_ZERO(&writable);
            FD_ZERO(&failed);
            FD_SET(s, &writable);
            FD_SET(s, &failed);
            // E.g. timeoutMs 2500 gives 2 seconds and 500000 microseconds.
            timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
            // Winsock ignores select's first argument; a refused connect shows up in the failed
            // set, so only a writable socket counts as connected.
            connected = select(0, nullptr, &writable, &failed, &wait) > 0 && FD_ISSET(s, &writable);
        }
        closesocket(s);
    }
    freeaddrinfo(found);
    return connected;
}

}  // namespace scx::platform
