// HTTP through libcurl.

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/http_transfer.h"

namespace scx::platform {
namespace {

// curl_global_init must run before any easy handle is made; call_once runs it once per process
// even when several first transfers start together.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Fewer bytes than given end the transfer with a write error.
size_t Write(char* data, size_t size, size_t count, void* user) {
    size_t n = size * count;
    // The sink counts the bytes even when it refuses them, so TooLarge can still name the cause
    // after libcurl aborts.
    return static_cast<HttpSink*>(user)->Take(data, n) ? n : 0;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* flag = static_cast<const std::atomic<int>*>(user);
    // A nonzero return aborts the transfer, which happens once the run flag has dropped to 0.
    return flag && flag->load() == 0 ? 1 : 0;
}

}  // namespace

HttpResult PerformHttpGet(const HttpRequest& request, HttpSink& sink) {
    GlobalInit();
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // libcurl refuses a URL with any other scheme.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which matters when transfers run on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    if (!request.userAgent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    // libcurl aborts when the rate stays below this many bytes per second for stallTimeoutS
    // seconds; the floor of 1 keeps a zero or negative minimum from switching the check off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(std::max(request.minBytesPerS, 1)));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeoutS));
    // With zero or less no overall limit is set.
    if (request.totalTimeoutS > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.totalTimeoutS));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (request.runFlag) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, request.runFlag);
    }
    CURLcode code = curl_easy_perform(curl);
    // Read even on failure; libcurl reports 0 when no response arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    if (code != CURLE_OK) {
        result.errorCode = static_cast<int>(code);
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        // An abort caused by the cap is reported as size rather than as libcurl's write error.
        if (sink.TooLarge()) result.error = "the answer is too large";
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

bool CanConnect(const std::string& host, int port, int timeoutMs) {
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    // An IPv6 literal holds colons and must be bracketed in a URL, so ::1 becomes [::1].
    std::string name = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    std::string url = "http://" + name + ":" + std::to_string(port) + "/";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Stops once the connection is made; no request is sent.
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    bool ok = curl_easy_perform(curl) == CURLE_OK;
    curl_easy_cleanup(curl);
    return ok;
}

}  // namespace scx::platform
