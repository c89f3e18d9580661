/*
 * Checks the text and folder helpers with table-driven gtest cases: field splitting, flattening
 * and symbol stripping, case-insensitive comparison and hashing, number parsing and formatting,
 * date stamps, and folder creation. Each test builds its inputs inline and compares the results to
 * fixed expected values, so these expectations pin down the behaviour the helpers must keep. The
 * folder test expects test::TempHome to make its own path the program folder while it lives.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/folders.h"
#include "core/text_util.h"
#include "platform/folders.h"
#include "tests/support/temp_home.h"

using namespace scx;
using Fields = std::vector<std::string>;

// An empty field between two separators comes back as "-". A final separator adds no field, and
// empty text gives no fields at all. A multi-character separator such as "\r\n" splits the same
// way. The last case is built with an explicit length of 6 so the zero byte stays in the text, and
// the field that starts with it comes back as "-".
TEST(TextUtil, SplitFields) {
    struct Case {
        std::string text, separator;
        Fields fields;
    } cases[] = {
        {"a\tb\t", "\t", {"a", "b"}},     // no trailing field after a final separator
        {"a\t\tb", "\t", {"a", "-", "b"}},
        {"\tx", "\t", {"-", "x"}},
        {"\t", "\t", {"-"}},
        {"", "\t", {}},
        {"abc", "\t", {"abc"}},
        {"a\r\nb\r\n\r\nc", "\r\n", {"a", "b", "-", "c"}},
        {std::string("a;\0z;b", 6), ";", {"a", "-", "b"}},  // a field starting with a zero character
    };
    for (const auto& c : cases) {
        // out starts with a stale entry so the check proves SplitFields replaces the vector's
        // contents rather than appending to them.
        Fields out{"stale"};
        SplitFields(c.text, c.separator, out);
        EXPECT_EQ(out, c.fields) << c.text;
    }
}

TEST(TextUtil, FlattenAndStrip) {
    // CRLF, a lone LF and a tab each become one space, so "a\r\nb" turns into "a b", while a lone
    // CR is kept, as "d\re" shows.
    EXPECT_EQ(FlattenText("a\r\nb\tc\nd\re"), "a b c d\re");
    // "Acme® Office½ ?": symbols go, spaces stay.
    EXPECT_EQ(StripSymbols("Acme\xC2\xAE Office\xC2\xBD ?"), "Acme Office ");
    // The leading three-byte sequences and the ASCII "v1.0" survive, while the sequences before
    // and after "v1.0" are removed.
    EXPECT_EQ(StripSymbols("\xED\x95\x9C\xEA\xB8\x80 \xE2\x96\xA0v1.0\xE2\x94\x80"), "\xED\x95\x9C\xEA\xB8\x80 v1.0");
    // Both two-byte sequences are dropped here, while the ASCII letters and the space between them
    // stay.
    EXPECT_EQ(StripSymbols("\xC3\x86" "sop \xC3\x9F"), "sop ");
}

TEST(TextUtil, IsSameTextAndLowerCase) {
    // The third argument turns on case-insensitive comparison; the result is 1 for a match and 0
    // otherwise, so with false the "B0"/"b0" difference counts.
    EXPECT_EQ(IsSameText("040904B0", "040904b0", true), 1);
    EXPECT_EQ(IsSameText("040904B0", "040904b0", false), 0);
    EXPECT_EQ(IsSameText("\xED\x95\x9C", "\xED\x95\x9C", true), 1);
    // Greek, Cyrillic and full-width capitals fold one to one.
    EXPECT_EQ(IsSameText("\xCE\x91\xD0\x96\xEF\xBC\xA1", "\xCE\xB1\xD0\xB6\xEF\xBD\x81", true), 1);
    // ASCII capitals and the two-byte capital are lowered in the same pass.
    EXPECT_EQ(LowerCase("Acme \xC3\x89" "DIT"), "acme \xC3\xA9" "dit");
}

// Texts that compare equal without regard to case hash alike, whether they are ASCII or not (a
// capital beyond ASCII may lower to ASCII), across the eight-byte steps of the hash; the bytes
// around A..Z ('@', '[', '`', '{') and past ASCII keep their own hashes.
TEST(TextUtil, HashLowerCaseAgreesWithIsSameText) {
    // Each pair must first pass IsSameText, so the hash is only checked on pairs that really
    // compare equal; the long product pair spans several eight-byte steps, and the invalid bytes
    // \xFF\xFE must compare and hash as themselves.
    const std::pair<std::string, std::string> same[] = {
        {"", ""},
        {"ACME", "acme"},
        {"Microsoft Office Professional Plus", "MICROSOFT office PROFESSIONAL plus"},
        {"\xC4\xB0stanbul", "istanbul"},  // U+0130 lowers to plain i
        {"\xEC\x98\xA4\xED\x94\xBC\xEC\x8A\xA4 \xCE\x91" "BC", "\xEC\x98\xA4\xED\x94\xBC\xEC\x8A\xA4 \xCE\xB1" "bc"},
        {"\xFF\xFE broken", "\xFF\xFE BROKEN"},
    };
    for (const auto& [a, b] : same) {
        ASSERT_EQ(IsSameText(a, b, true), 1) << a;
        EXPECT_EQ(HashLowerCase(a), HashLowerCase(b)) << a;
        // The second argument seeds the hash; the arguments are swapped here so the seeded form is
        // checked from both sides.
        EXPECT_EQ(HashLowerCase(b, 7), HashLowerCase(a, 7)) << a;
    }
    // The pairs differ only in the bytes next to A..Z or past ASCII, in a trailing zero byte, or
    // in a ninth byte just past one eight-byte step.
    const std::pair<std::string, std::string> different[] = {
        {"@[`{", "`{@["}, {"a@", "a`"}, {"Z[", "z{"}, {"\xC3\x81", "\xC3\xA2"}, {"ab", std::string("ab\0", 3)}, {"abcdefgh", "abcdefghi"},
    };
    for (const auto& [a, b] : different) {
        ASSERT_EQ(IsSameText(a, b, true), 0) << a;
        EXPECT_NE(HashLowerCase(a), HashLowerCase(b)) << a;
    }
    // Chained texts keep their borders.
    EXPECT_NE(HashLowerCase("b", HashLowerCase("a")), HashLowerCase("", HashLowerCase("ab")));
}

TEST(TextUtil, NumbersAndFormatting) {
    struct Case {
        std::string text;
        long long value;
    } digits[] = {{"", 0}, {"007", 7}, {" 7", -1}, {"-", -1}, {"1.5", -1}, {"+3", -1},
                  {"99999999999999999999999", 9223372036854775807LL}};
    // Only plain ASCII digits parse. Empty text gives 0, and a space, a sign or a dot gives -1. A
    // value past the range clamps to 9223372036854775807, the largest long long.
    for (const auto& c : digits) EXPECT_EQ(ParseDigits(c.text), c.value) << c.text;
    // The real-valued parser also rejects a dot and gives -1.0.
    EXPECT_EQ(ParseDigitsReal("1.5"), -1.0);
    EXPECT_EQ(ParseDigitsReal("250"), 250.0);

    // ZeroPad pads up to the width but never cuts a number, so 12345 at width 2 stays whole.
    EXPECT_EQ(ZeroPad(5, 42), "00042");
    EXPECT_EQ(ZeroPad(2, 12345), "12345");
    EXPECT_EQ(ZeroPad(1, 7), "7");

    // Values are rounded to whole numbers before grouping: 1234567.4 gives "1,234,567" and 999.5
    // rounds up to "1,000". The string overload groups the same way.
    EXPECT_EQ(GroupThousands(1000.0), "1,000");
    EXPECT_EQ(GroupThousands(100.0), "100");
    EXPECT_EQ(GroupThousands(1234567.4), "1,234,567");
    EXPECT_EQ(GroupThousands(999.5), "1,000");
    EXPECT_EQ(GroupThousands(-123.0), "-123");  // the sign is not a digit group
    EXPECT_EQ(GroupThousands("1234"), "1,234");

    // Strings sort by numeric value, 9 before 10. The non-numeric "x" is rewritten to "-1" and
    // ends up after the numbers.
    Fields values{"10", "9", "x", "0"};
    SortNumericStrings(values);
    EXPECT_EQ(values, (Fields{"0", "9", "10", "-1"}));
    std::vector<std::uint64_t> ints{3, 1, 2};
    // false selects descending order.
    SortIntegers(ints, false);
    EXPECT_EQ(ints, (std::vector<std::uint64_t>{3, 2, 1}));
}

TEST(TextUtil, NowStamp) {
    auto digits = [](std::string_view s) { return std::all_of(s.begin(), s.end(), ::isdigit); };
    // false gives an eight-digit date. true adds '_' and six more digits, 15 characters in all.
    std::string date = NowStamp(false), stamp = NowStamp(true);
    EXPECT_EQ(date.size(), 8u);
    EXPECT_TRUE(digits(date));
    ASSERT_EQ(stamp.size(), 15u);
    EXPECT_EQ(stamp.substr(0, 8), date);
    EXPECT_EQ(stamp[8], '_');
    EXPECT_TRUE(digits(stamp.substr(9)));
}

TEST(Folders, ProgramAndCheckOutFolders) {
    test::TempHome home;
    EXPECT_EQ(GetProgramFolder(), home.Path());
    // Check-out folders are the program folder plus "CheckOut/<name>/", with a trailing separator.
    EXPECT_EQ(GetCheckOutFolder("IPT"), home.Path() + "CheckOut/IPT/");
    // true asks for the folders to be created; the loop then checks all seven subfolders exist.
    EXPECT_TRUE(EnsureCheckOutFolders(true));
    for (const char* sub : {"IPT", "TLS", "RST", "TMP_IPT", "TMP_TLS", "TMP_RST", "LOGS"})
        EXPECT_TRUE(platform::FolderExists(GetCheckOutFolder(sub))) << sub;

    EXPECT_EQ(CreateFolderPath(home.File("a/b/c")), 1);  // every missing level, in order
    EXPECT_TRUE(platform::FolderExists(home.File("a/b/c")));
    EXPECT_EQ(EnsureFolder(home.File("x/y/z/")), 1);  // trailing separator
    EXPECT_EQ(EnsureFolder(home.File("x/y/z/")), 1);  // already there
    test::WriteBytes(home.File("plain"), "f");
    EXPECT_EQ(EnsureFolder(home.File("plain/sub")), 0);  // a file stands in the way

    // The name is whatever follows the last backslash or slash; with no separator the whole text
    // is returned.
    EXPECT_EQ(GetFileNameOf("C:\\Program Files\\Acme\\app.exe"), "app.exe");
    EXPECT_EQ(GetFileNameOf("/home/u/CheckOut/IPT/a_b_c.ipt"), "a_b_c.ipt");
    EXPECT_EQ(GetFileNameOf("name"), "name");
}
