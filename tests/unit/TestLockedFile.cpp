#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/file.h"
#include "tests/support/temp_home.h"
#include "tests/support/unprivileged.h"

using namespace scx;
using platform::Access;
using platform::LockedFile;
using platform::Share;

// Two holders of one file, as Windows share modes allow or refuse them.
TEST(LockedFile, ShareModes) {
    test::TempHome home;
    std::string path = home.File("f");
    test::WriteBytes(path, "data");
    struct Case {
        Access firstAccess;
        Share firstShare;
        Access secondAccess;
        Share secondShare;
        bool secondOpens;
    } cases[] = {
        {Access::Read, Share::DenyWrite, Access::Read, Share::DenyWrite, true},   // two readers
        {Access::Read, Share::DenyWrite, Access::ReadWrite, Share::DenyNone, false},
        {Access::ReadWrite, Share::DenyWrite, Access::Read, Share::DenyNone, true},
        {Access::ReadWrite, Share::DenyWrite, Access::ReadWrite, Share::DenyWrite, false},
        {Access::ReadWrite, Share::DenyNone, Access::ReadWrite, Share::DenyNone, true},
        {Access::ReadWrite, Share::DenyNone, Access::Read, Share::DenyWrite, false},
    };
    for (const auto& c : cases) {
        LockedFile first, second;
        ASSERT_TRUE(first.Open(path, c.firstAccess, c.firstShare));
        std::string error;
        EXPECT_EQ(second.Open(path, c.secondAccess, c.secondShare, &error), c.secondOpens)
            << static_cast<int>(c.firstAccess) << static_cast<int>(c.firstShare)
            << static_cast<int>(c.secondAccess) << static_cast<int>(c.secondShare);
        if (!c.secondOpens) {
            EXPECT_FALSE(error.empty());
        }
    }
    LockedFile after;  // every lock went with its holder
    EXPECT_TRUE(after.Open(path, Access::ReadWrite, Share::DenyWrite));
}

// Whether a file is held in a way a move of it would run into: writers and write-deniers are seen
// (also within this process), plain readers and closed files are not.
TEST(LockedFile, IsFileHeldSeesWritersAndDeniers) {
    test::TempHome home;
    std::string path = home.File("f");
    test::WriteBytes(path, "data");
    struct Case {
        Access access;
        Share share;
        bool held;
    } cases[] = {
        {Access::Read, Share::DenyNone, false},
        {Access::Read, Share::DenyWrite, true},
        {Access::ReadWrite, Share::DenyNone, true},
    };
    for (const auto& c : cases) {
        LockedFile holder;
        ASSERT_TRUE(holder.Open(path, c.access, c.share));
        EXPECT_EQ(platform::IsFileHeld(path), c.held) << static_cast<int>(c.access) << static_cast<int>(c.share);
        holder.Close();
        EXPECT_FALSE(platform::IsFileHeld(path));
    }
    EXPECT_FALSE(platform::IsFileHeld(home.File("missing")));
}

TEST(LockedFile, ReplaceKeepsHoldingAndAtomicWriteRespectsHolders) {
    test::TempHome home;
    std::string path = home.File("f");
    test::WriteBytes(path, "old");
    LockedFile held;
    ASSERT_TRUE(held.Open(path, Access::ReadWrite, Share::DenyWrite));
    ASSERT_TRUE(held.Replace("new content"));
    EXPECT_EQ(test::ReadBytes(path), "new content");
    EXPECT_EQ(*held.ReadAll(), "new content");
    LockedFile other;
    EXPECT_FALSE(other.Open(path, Access::ReadWrite, Share::DenyNone));  // still held after Replace
    std::string error;
    EXPECT_FALSE(platform::WriteFileAtomically(path, "intruder", &error));
    EXPECT_EQ(test::ReadBytes(path), "new content");
    held.Close();
    EXPECT_TRUE(platform::WriteFileAtomically(path, "free now"));
    EXPECT_EQ(test::ReadBytes(path), "free now");

    LockedFile missing;
    EXPECT_FALSE(missing.Open(home.File("nope"), Access::Read, Share::DenyNone, &error));
    EXPECT_FALSE(missing.Open(home.Path(), Access::Read, Share::DenyNone, &error));  // a folder
}

// A file we may only read (mode 0444 here; a read-only medium or another user's file alike) opens
// for reading also when write access was asked for; writing it back fails with the reason and
// leaves it as it was, even though its folder would allow a rename over it.
TEST(LockedFile, ReadOnlyFileIsReadAndNotReplaced) {
    test::TempHome home;
    std::string path = home.File("f");
    test::WriteBytes(path, "data");
    chmod(path.c_str(), 0444);
    EXPECT_TRUE(test::RunUnprivileged(home.Path(), [&] {
        LockedFile file;
        std::string error;
        if (!file.Open(path, Access::ReadWrite, Share::DenyWrite, &error) || file.ReadAll() != "data") return false;
        if (!platform::IsFileHeld(path)) return false;  // its deny-write rule still protects it
        return !file.Replace("new", &error) && error == "Permission denied" && test::ReadBytes(path) == "data";
    }));
}

// Whatever is not a regular file is refused at once, also with write access asked for: a FIFO
// with no writer would otherwise block the open for ever.
TEST(LockedFile, RefusesFifosFoldersAndDevicesWithoutWaiting) {
    test::TempHome home;
    std::string fifo = home.File("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    for (const std::string& path : {fifo, home.Path(), std::string("/dev/null")}) {
        for (Access access : {Access::Read, Access::ReadWrite}) {
            LockedFile file;
            std::string error;
            EXPECT_FALSE(file.Open(path, access, Share::DenyWrite, &error)) << path;
            EXPECT_FALSE(error.empty()) << path;
        }
        std::string error;
        EXPECT_FALSE(platform::ReadFileBytes(path, &error)) << path;
        EXPECT_FALSE(platform::IsFileHeld(path)) << path;
    }
}
