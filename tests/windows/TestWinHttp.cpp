// HTTP over WinHTTP against the test server on a loopback port of the host (with_test_server.sh
// starts it): whole answers, error statuses, dropped connections, the size cap, the time limit,
// the minimum rate, the run flag, and the connection test.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/file.h"
#include "platform/folders.h"
#include "platform/http.h"

namespace scx {
namespace {

using platform::HttpRequest;
using platform::HttpResult;

// An unset variable reads as an empty string, which SetUp takes to mean there is no test server.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Each test drives the server through files under SCX_TEST_SERVER_ROOT and reaches it on the
// loopback port named by SCX_TEST_SERVER_PORT.
class WinHttp : public ::testing::Test {
protected:
    // With the port unset the test is skipped. Otherwise the 100,000-byte body is rewritten and
    // control.json is reset to an empty object, so each test starts from a plain answer.
    void SetUp() override {
        port_ = Environment("SCX_TEST_SERVER_PORT");
        root_ = Environment("SCX_TEST_SERVER_ROOT");
        if (port_.empty()) GTEST_SKIP() << "no test server (run through with_test_server.sh)";
        Write("files\\body.dat", std::string(100000, 'b'));
        Control("{}");
    }
    // Replaces the whole file in binary mode; the temporary stream flushes and closes at the end
    // of the statement.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ + "\\" + name, std::ios::binary) << bytes;
    }
    void Control(const std::string& json) { Write("control.json", json); }
    // Every request goes to the server's download path for one file by name; the default,
    // body.dat, is the 100,000-byte body.
    HttpRequest Request(const std::string& name = "body.dat") const {
        HttpRequest request;
        request.url = "http://127.0.0.1:" + port_ + "/cmmn/download.nis?type=file&filename=" + name;
        request.userAgent = "scx-test";
        return request;
    }

    std::string port_, root_;
};

TEST_F(WinHttp, AnswersAndFailures) {
    std::string body;
    HttpResult whole = platform::HttpGetText(Request(), body);
    EXPECT_TRUE(whole.ok) << whole.error;
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(body, std::string(100000, 'b'));

    // Each case sets the server's control, sends its request and expects a failed result with the
    // given status and an error containing the given text. The dropped case expects status 0, and
    // its empty text matches any error, so only a non-empty error is checked.
    struct Case {
        const char* what;
        std::string control;
        HttpRequest request;
        long status;
        const char* error;
    };
    HttpRequest small = Request(), slowTotal = Request(), slowRate = Request();
    // One byte below the body's 100,000 bytes, so the cap is crossed.
    small.maxBytes = 99999;
    slowTotal.totalTimeoutS = 1;
    // Both slow requests meet a trickled body: one must stop at its 1-second total limit, the
    // other at its floor of 100 bytes per second.
    slowRate.stallTimeoutS = 1;
    slowRate.minBytesPerS = 100;
    const Case cases[] = {
        {"error status", R"({"body.dat": {"status": 500}})", Request(), 500, "HTTP status 500"},
        {"missing file", "{}", Request("missing.dat"), 404, "HTTP status 404"},
        {"dropped", R"({"body.dat": "drop"})", Request(), 0, ""},
        {"too large", "{}", small, 200, "too large"},
        {"total time", R"({"body.dat": {"trickle": 0.2}})", slowTotal, 200, "timed out"},
        {"too slow", R"({"body.dat": {"trickle": 0.2}})", slowRate, 200, "too slowly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Control(c.control);
        HttpResult result = platform::HttpGetText(c.request, body);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_FALSE(result.error.empty());
    }
}

// A failed download leaves an existing target as it was and creates no new file. Here a 1,000-byte
// cap against the 100,000-byte body fails both over received.dat and onto new.dat.
TEST_F(WinHttp, AFileIsWholeOrAsItWas) {
    const std::string path = root_ + "\\received.dat";
    HttpResult whole = platform::HttpGetToFile(Request(), path);
    ASSERT_TRUE(whole.ok) << whole.error;
    EXPECT_EQ(platform::ReadFileBytes(path), std::string(100000, 'b'));

    HttpRequest small = Request();
    small.maxBytes = 1000;
    EXPECT_FALSE(platform::HttpGetToFile(small, path).ok);
    EXPECT_EQ(platform::ReadFileBytes(path), std::string(100000, 'b'));
    EXPECT_FALSE(platform::HttpGetToFile(small, root_ + "\\new.dat").ok);
    EXPECT_FALSE(platform::FileExists(root_ + "\\new.dat"));
}

// Another thread clears the flag after one second; the transfer must then fail with "stopped" well
// within 30 seconds.
TEST_F(WinHttp, TheRunFlagStopsATransferAtOnce) {
    Control(R"({"body.dat": {"trickle": 0.5}})");
    std::atomic<int> run{1};
    HttpRequest request = Request();
    request.runFlag = &run;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        run = 0;
    });
    std::string body;
    const auto start = std::chrono::steady_clock::now();
    HttpResult result = platform::HttpGetText(request, body);
    // Joined before the checks, so the stopper never outlives run, which it holds by reference.
    stopper.join();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("stopped"), std::string::npos) << result.error;
    // The whole body would take 14 hours at this rate.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

// The test server's port must accept; loopback port 1 must not.
TEST_F(WinHttp, TheConnectionTest) {
    EXPECT_TRUE(platform::CanConnect("127.0.0.1", std::stoi(port_), 5000));
    EXPECT_FALSE(platform::CanConnect("127.0.0.1", 1, 1000));
}

}  // namespace
}  // namespace scx
