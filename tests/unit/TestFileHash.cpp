/*
 * Checks target::Sha1OfHostFile, which returns a SHA-1 digest as lowercase hex text, or an empty
 * string when there is no digest. The second test drives the progress callback, which receives the
 * running byte count and stops the hashing by returning false.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/target/file_hash.h"
#include "tests/support/temp_home.h"

using namespace scx;
using target::Sha1OfHostFile;

// Known digests (FIPS 180 examples); an empty, missing or unreadable file has none.
TEST(FileHash, Sha1OfHostFiles) {
    test::TempHome home;
    struct Case {
        std::string bytes;
        std::string sha1;
    } cases[] = {
        {"", ""},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& c : cases) {
        test::WriteBytes(home.File("f"), c.bytes);
        // The failure message names the case by its size, since the contents may be a million
        // bytes.
        EXPECT_EQ(Sha1OfHostFile(home.File("f")), c.sha1) << c.bytes.size();
    }
    EXPECT_EQ(Sha1OfHostFile(home.File("missing")), "");
    EXPECT_EQ(Sha1OfHostFile(home.Path()), "");  // a folder
}

// Progress is told after every whole mebibyte; a progress that says stop leaves no digest.
TEST(FileHash, ProgressAndStop) {
    test::TempHome home;
    // Three whole progress units plus 5 bytes, so the callback fires three times and not for the
    // short tail.
    test::WriteBytes(home.File("big"), std::string(3 * target::kHashProgressBytes + 5, 'x'));
    std::vector<std::uint64_t> told;
    // The lambda records the count and returns true through the comma operator; a full digest is
    // 40 hex characters.
    EXPECT_EQ(Sha1OfHostFile(home.File("big"), [&](std::uint64_t done) { return told.push_back(done), true; }).size(),
              40u);
    EXPECT_EQ(told, (std::vector<std::uint64_t>{target::kHashProgressBytes, 2 * target::kHashProgressBytes,
                                                3 * target::kHashProgressBytes}));
    // Stopping on the first call leaves the result empty.
    EXPECT_EQ(Sha1OfHostFile(home.File("big"), [](std::uint64_t) { return false; }), "");
}
