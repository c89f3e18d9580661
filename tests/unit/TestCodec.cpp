#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "base/utf8.h"
#include "core/codec.h"
#include "platform/codepage.h"
#include "platform/codepage_backend.h"
#include "platform/file.h"
#include "tests/support/temp_home.h"

using namespace scx;

TEST(Codec, ScrambleThenUnscrambleGivesAnyBytesBack) {
    std::mt19937 rng(7);
    for (size_t n : {0, 1, 15, 16, 17, 31, 4096, 100001}) {
        std::string original(n, '\0');
        for (auto& c : original) c = static_cast<char>(rng());
        std::string bytes = original;
        ScrambleBytes(bytes);
        if (n > 1) {
            EXPECT_NE(bytes, original) << n;
        }
        UnscrambleBytes(bytes);
        EXPECT_EQ(bytes, original) << n;
    }
}

TEST(Codec, SeventeenBytesWrapTheKeyAndKeepTheMiddleByte) {
    std::string bytes(17, '\0');
    ScrambleBytes(bytes);
    // Position j is XOR-ed with key[j % 16], then the buffer is reversed.
    EXPECT_EQ(bytes[16], kCodecKey[0]);   // position 0
    EXPECT_EQ(bytes[0], kCodecKey[0]);    // position 16 wraps to key byte 0
    EXPECT_EQ(bytes[8], kCodecKey[8]);    // the middle byte stays where it is
    EXPECT_EQ(bytes[1], kCodecKey[15]);
}

TEST(Codec, DecodingIsNotEncodingTwice) {
    std::string bytes = "0123456789abcdefXYZ";
    std::string twice = bytes;
    ScrambleBytes(twice);
    ScrambleBytes(twice);
    EXPECT_NE(twice, bytes);
}

TEST(Codec, CodePageConversion) {
    std::string buffer;
    AppendCodePageBytes(buffer, "A\xED\x95\x9C\xEA\xB8\x80");  // "A한글"
    EXPECT_EQ(buffer, "A\xC7\xD1\xB1\xDB");
    buffer.clear();
    AppendCodePageBytes(buffer, std::string("x\0y\xF0\x9F\x98\x80", 7));  // zero byte, emoji
    EXPECT_EQ(buffer, "xy?");
    EXPECT_EQ(platform::Utf8FromCp949(std::string("\xC7\xD1\0\xB1\xDB", 5)), "\xED\x95\x9C");
    EXPECT_EQ(platform::Utf8FromCp949("a\xFF"), "a\xEF\xBF\xBD");
    EXPECT_EQ(platform::Cp949FromUtf8("a\xC3"), "a?");  // broken UTF-8
    // Appending keeps what the buffer held, for plain ASCII and converted text alike.
    std::string decoded = "x";
    platform::AppendUtf8FromCp949(decoded, "ab");
    platform::AppendUtf8FromCp949(decoded, std::string("\xC7\xD1\xFF\0z", 5));
    EXPECT_EQ(decoded, "xab\xED\x95\x9C\xEF\xBF\xBD");
}

// The table decoder against the backend it was taken from: every byte alone and every pair, in
// context and run together (so each step also resumes where the previous one stopped), then random
// runs of mostly high bytes. The backend's decode is what the files were always read with, with
// one exception: glibc's converter reports A2 E8 only after taking it, and the next character was
// then skipped as well; the table reads it as one bad character and keeps what follows.
TEST(Codec, TableDecodeIsTheBackendsOnEveryInput) {
    auto backend = [](std::string_view bytes) {
        std::string out;
        platform::AppendUtf8FromNonAsciiCp949(out, bytes);
        return out;
    };
    auto written = [](std::string_view bytes) {
        // Exactly the room promised, on the heap, so that a write past it is caught (ASan).
        auto room = std::make_unique<char[]>(platform::MaxUtf8FromCp949(bytes.size()));
        return std::string(room.get(), platform::WriteUtf8FromCp949(room.get(), bytes));
    };
    const std::string_view takenLate = "\xA2\xE8";
    std::string allPairs;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        const std::string alone(1, static_cast<char>(lead));
        ASSERT_EQ(platform::Utf8FromCp949(alone), backend(alone)) << lead;
        // A line break after a lone lead byte reads as it does at the end of the text, so lines
        // decode alike one by one and together.
        ASSERT_EQ(platform::Utf8FromCp949(alone + "\r\n"), platform::Utf8FromCp949(alone) + "\r\n") << lead;
        for (int trail = 1; trail <= 0xFF; ++trail) {
            const std::string pair = alone + static_cast<char>(trail);
            const std::string decoded = backend(pair);
            ASSERT_EQ(platform::Utf8FromCp949(pair), decoded) << lead << " " << trail;
            const std::string inText = "a" + pair + "b";
            ASSERT_EQ(platform::Utf8FromCp949(inText), pair == takenLate ? "a" + decoded + "b" : backend(inText))
                << lead << " " << trail;
            if ((allPairs + pair).find(takenLate) == std::string::npos) allPairs += pair;
        }
    }
    const std::string allPairsShifted = "\x81" + allPairs;
    EXPECT_EQ(platform::Utf8FromCp949(allPairs), backend(allPairs));
    EXPECT_EQ(platform::Utf8FromCp949(allPairsShifted), backend(allPairsShifted));
    EXPECT_EQ(written(allPairsShifted), backend(allPairsShifted));
    EXPECT_EQ(written(std::string(1000, '\xFF')), backend(std::string(1000, '\xFF')));  // 3 bytes each

    std::mt19937 random(949);
    for (int i = 0; i < 20000; ++i) {
        std::string bytes(1 + random() % 24, ' ');
        for (char& c : bytes) c = static_cast<char>(random() % 4 ? 0x80 + random() % 0x80 : 1 + random() % 0x7F);
        if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0; })) bytes += '\x80';  // the backend's part
        if (bytes.find(takenLate) != std::string::npos) continue;
        ASSERT_EQ(platform::Utf8FromCp949(bytes), backend(bytes));
        ASSERT_EQ(written(bytes), backend(bytes));
    }
}

// The table encoder against the backend it was taken from: every code point of the BMP (those the
// code page lacks included) alone, in context and all run together; the forms the table leaves to
// the backend (malformed, overlong, surrogates, beyond the BMP) among table characters; then random
// runs of mixed bytes.
TEST(Codec, TableEncodeIsTheBackendsOnEveryInput) {
    auto backend = [](std::string_view utf8) { return platform::Cp949FromNonAsciiUtf8(utf8); };
    auto encoded = [](std::string_view utf8) {
        std::string out = "x";  // appending keeps what was there
        platform::AppendCp949FromUtf8(out, utf8);
        EXPECT_EQ(out[0], 'x');
        return out.substr(1);
    };
    const std::string han = "\xED\x95\x9C";
    std::string all;
    for (char32_t cp = 0; cp <= 0xFFFF; ++cp) {
        std::string one;
        AppendUtf8(one, cp);  // a surrogate as its three bytes, which are not UTF-8
        if (cp >= 0x80) {
            ASSERT_EQ(encoded(one), backend(one)) << static_cast<unsigned>(cp);
        }
        const std::string inText = "a" + one + han + "b";
        ASSERT_EQ(encoded(inText), backend(inText)) << static_cast<unsigned>(cp);
        if (cp < 0xD800 || cp > 0xDFFF) all += one;
    }
    EXPECT_EQ(encoded(all), backend(all));
    EXPECT_EQ(platform::Cp949FromUtf8(all), backend(all));

    for (std::string_view odd : {"\xC3", "\xC3(", "\xE0\x80\x80", "\xC0\x80", "\xC1\xBF", "\xED\xA0\x80",
                                 "\xF0\x9F\x98\x80", "\xF4\x90\x80\x80", "\x80", "\xBF\xBF", "\xEF\xBF", "\xFE\xFF"}) {
        const std::string inText = han + std::string(odd) + "z" + han;
        EXPECT_EQ(encoded(inText), backend(inText)) << inText;
        EXPECT_EQ(encoded(odd), backend(odd)) << odd;
    }

    std::mt19937 random(949);
    const std::string pieces[] = {"a", "\n", std::string(1, '\0'), han, "\xC3\xA9", "\xE2\x82\xAC", "\xEF\xBF\xBF",
                                  "\xE3\x81\x82", "\xC3", "\xA0", "\xF0\x9F\x98\x80"};
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = 1 + random() % 12; n > 0; --n) text += pieces[random() % std::size(pieces)];
        if (platform::AsciiPrefix(text) == text.size()) text += han;  // the backend's part
        ASSERT_EQ(encoded(text), backend(text)) << text;
    }
}

TEST(Codec, ReadScrambledLines) {
    test::TempHome home;
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},             // no empty last line
        {"a\r\n\r\nb", {"a", "-", "b"}},        // a blank line reads as "-"
        {std::string("a\r\nb\0c\r\nd", 8), {"a", "b"}},  // a zero byte ends the text
        {"\x01", {"\x01"}},
    };
    for (const auto& c : cases) {
        std::string path = home.File("f.dat");
        std::string bytes(c.text);
        ScrambleBytes(bytes);
        test::WriteBytes(path, bytes);
        platform::LockedFile file;
        ASSERT_TRUE(file.Open(path, platform::Access::Read, platform::Share::DenyNone));
        std::vector<std::string> lines{"stale"};
        EXPECT_TRUE(ReadScrambledLines(file, lines));
        EXPECT_EQ(lines, c.lines);
    }
    test::WriteBytes(home.File("empty.dat"), "");
    platform::LockedFile empty;
    ASSERT_TRUE(empty.Open(home.File("empty.dat"), platform::Access::Read, platform::Share::DenyNone));
    std::vector<std::string> lines;
    EXPECT_FALSE(ReadScrambledLines(empty, lines));
}
