#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/file.h"
#include "tests/support/temp_home.h"
#ifndef _WIN32
#include "tests/support/unprivileged.h"
#endif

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

namespace {

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

#ifndef _WIN32  // Wine renames over no open file: there the old file is let go for a moment
// Another opener trying the file over and over never makes a held file's save fail: the new
// file carries the holder's sharing rule before it takes the name (a save that worked was once
// reported as failed when an opener came between the rename and the re-open).
TEST(LockedFile, ReplaceIsNeverBeatenByAnotherOpener) {
    test::TempHome home;
    std::string path = home.File("held.rst");
    test::WriteBytes(path, "0");
    LockedFile held;
    ASSERT_TRUE(held.Open(path, Access::ReadWrite, Share::DenyWrite));
    std::atomic<bool> stop = false;
    std::thread intruder([&] {
        while (!stop) {
            LockedFile other;
            other.Open(path, Access::ReadWrite, Share::DenyWrite);
        }
    });
    int failures = 0;
    for (int i = 1; i <= 300; ++i) failures += held.Replace(std::to_string(i)) ? 0 : 1;
    stop = true;
    intruder.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(test::ReadBytes(path), "300");
    EXPECT_TRUE(platform::IsFileHeld(path));
}
#endif

// A replacement in progress leaves no name in the folder (or one only its run may remove); two at
// once for one target never mix their bytes; an abandoned one leaves nothing.
TEST(LockedFile, ReplacementsUseTemporariesOfTheirOwn) {
    test::TempHome home;
    std::string path = home.File("page.html");
    test::WriteBytes(path, "old");
    auto before = FolderEntries(home.Path());
    {
        platform::FileReplacement first, second, abandoned;
        ASSERT_TRUE(first.Begin(path));
        ASSERT_TRUE(second.Begin(path));
        ASSERT_TRUE(abandoned.Begin(path));
        ASSERT_TRUE(first.Append(std::string(5000, 'a')));
        ASSERT_TRUE(second.Append(std::string(3000, 'b')));
        ASSERT_TRUE(abandoned.Append("never"));
        ASSERT_TRUE(first.Append(std::string(5000, 'a')));
        ASSERT_TRUE(second.Commit(false, false));
        EXPECT_EQ(test::ReadBytes(path), std::string(3000, 'b'));
        ASSERT_TRUE(first.Commit(false, true));
        EXPECT_EQ(test::ReadBytes(path), std::string(10000, 'a'));
    }
    EXPECT_EQ(FolderEntries(home.Path()), before);
    // A file that must be new is not put over one that appeared meanwhile.
    platform::FileReplacement late;
    ASSERT_TRUE(late.Begin(home.File("new.tls")));
    test::WriteBytes(home.File("new.tls"), "first");
    ASSERT_TRUE(late.Append("second"));
    std::string error;
    EXPECT_FALSE(late.Commit(true, true, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(test::ReadBytes(home.File("new.tls")), "first");
    EXPECT_EQ(FolderEntries(home.Path()), (std::vector<std::string>{"new.tls", "page.html"}));
}

// Temporaries that a killed run left under our naming go with the next write into their folder;
// a live run's temporary, files of other names and other kinds of entry stay.
TEST(LockedFile, AWriteRemovesTheTemporariesOfDeadRuns) {
    test::TempHome home;
    test::WriteBytes(home.File("demo.tls.Ab12Cd.scxtmp"), std::string(1000, 'x'));  // a killed run's
    test::WriteBytes(home.File("live.tls.Zz9Yy8.scxtmp"), "busy");
    test::WriteBytes(home.File("demo.tls.Ab12Cd"), "not our naming");
    test::WriteBytes(home.File("notes.scxtmp"), "not our naming");
    std::filesystem::create_directory(home.File("dir.tls.Qq1Ww2.scxtmp"));
#ifdef _WIN32
    // A live run holds its temporary open for as long as it runs.
    HANDLE live = CreateFileW((std::filesystem::path(home.Path()) / "live.tls.Zz9Yy8.scxtmp").c_str(),
                              GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(live, INVALID_HANDLE_VALUE);
#else
    // A live run marks its temporary in use (a shared lock on its mark byte) for as long as it runs.
    int live = open(home.File("live.tls.Zz9Yy8.scxtmp").c_str(), O_RDWR);
    ASSERT_GE(live, 0);
    struct flock mark {};
    mark.l_type = F_RDLCK;
    mark.l_whence = SEEK_SET;
    mark.l_start = 0x7FFFFFFF02LL;
    mark.l_len = 1;
    ASSERT_EQ(fcntl(live, F_OFD_SETLK, &mark), 0);
#endif

    ASSERT_TRUE(platform::WriteFileAtomically(home.File("demo.tls"), "saved"));
    EXPECT_EQ(FolderEntries(home.Path()),
              (std::vector<std::string>{"demo.tls", "demo.tls.Ab12Cd", "dir.tls.Qq1Ww2.scxtmp",
                                        "live.tls.Zz9Yy8.scxtmp", "notes.scxtmp"}));
#ifdef _WIN32
    CloseHandle(live);
#else
    close(live);
#endif
}

#ifdef _WIN32
// A read-only file opens for reading also when write access was asked for; writing it back fails
// with the reason and leaves it as it was.
TEST(LockedFile, ReadOnlyFileIsReadAndNotReplaced) {
    test::TempHome home;
    std::string path = home.File("f");
    test::WriteBytes(path, "data");
    ASSERT_TRUE(SetFileAttributesW(std::filesystem::path(path).c_str(), FILE_ATTRIBUTE_READONLY));
    LockedFile file;
    std::string error;
    ASSERT_TRUE(file.Open(path, Access::ReadWrite, Share::DenyWrite, &error)) << error;
    EXPECT_EQ(file.ReadAll(), "data");
    EXPECT_TRUE(platform::IsFileHeld(path));  // its deny-write rule still protects it
    EXPECT_FALSE(file.Replace("new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(test::ReadBytes(path), "data");
    file.Close();
    SetFileAttributesW(std::filesystem::path(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Whatever is not a regular file is refused at once: a folder, the null device, a named pipe.
TEST(LockedFile, RefusesFoldersAndDevicesWithoutWaiting) {
    test::TempHome home;
    HANDLE pipe = CreateNamedPipeW(L"\\\\.\\pipe\\scx-test-pipe", PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    for (const std::string& path : {home.Path(), std::string("NUL"), std::string("\\\\.\\pipe\\scx-test-pipe")}) {
        for (Access access : {Access::Read, Access::ReadWrite}) {
            LockedFile file;
            std::string error;
            EXPECT_FALSE(file.Open(path, access, Share::DenyWrite, &error)) << path;
            EXPECT_FALSE(error.empty()) << path;
        }
        std::string error;
        EXPECT_FALSE(platform::ReadFileBytes(path, &error)) << path;
    }
    CloseHandle(pipe);
}
#else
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

// Every writer writes through a link into the file it names (the link stays), and never puts a
// file in place of what is not a regular file: a FIFO, a folder, or a link to either.
TEST(LockedFile, WritesGoThroughLinksAndNeverReplaceWhatIsNotAFile) {
    test::TempHome home;
    namespace fs = std::filesystem;
    const std::string target = home.File("elsewhere.rst"), fifo = home.File("pipe");
    test::WriteBytes(target, "old");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    fs::create_directory(home.File("folder"));
    fs::create_symlink(target, home.File("doc.rst"));
    fs::create_symlink("elsewhere.rst", home.File("relative.rst"));
    fs::create_symlink(fifo, home.File("to-pipe"));
    fs::create_symlink(home.File("new.txt"), home.File("dangling"));

    std::string error;
    for (const char* link : {"doc.rst", "relative.rst"}) {
        ASSERT_TRUE(platform::WriteFileAtomically(home.File(link), link, &error)) << error;
        EXPECT_TRUE(fs::is_symlink(home.File(link)));
        EXPECT_EQ(test::ReadBytes(target), link);
    }
    LockedFile held;
    ASSERT_TRUE(held.Open(home.File("doc.rst"), Access::ReadWrite, Share::DenyWrite, &error)) << error;
    ASSERT_TRUE(held.Replace("saved", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(home.File("doc.rst")));
    EXPECT_EQ(test::ReadBytes(target), "saved");
    held.Close();
    ASSERT_TRUE(platform::WriteFileAtomically(home.File("dangling"), "made", &error)) << error;
    EXPECT_EQ(test::ReadBytes(home.File("new.txt")), "made");

    for (const std::string& path : {fifo, home.File("to-pipe"), home.File("folder")}) {
        error.clear();
        EXPECT_FALSE(platform::WriteFileAtomically(path, "x", &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        platform::WriteClaim claim;
        if (claim.Claim(path, &error)) {
            EXPECT_FALSE(claim.Write("x", &error)) << path;
        }
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(home.File("to-pipe")));
    EXPECT_TRUE(fs::is_directory(home.File("folder")));
}

// A write that fails half-way (a full disk; here the file size limit, which fails the same way)
// says the system's reason, whichever writer made it, and leaves the previous file.
TEST(LockedFile, AFailedWriteSaysWhy) {
    test::TempHome home;
    const std::string path = home.File("r.rst");
    test::WriteBytes(path, "previous");
    const std::string big(64 * 1024, 'x');
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string atomic, replace, claimed;
    platform::WriteFileAtomically(path, big, &atomic);
    {
        LockedFile file;
        if (file.Open(path, Access::ReadWrite, Share::DenyWrite, &replace)) file.Replace(big, &replace);
    }
    {
        platform::WriteClaim claim;
        if (claim.Claim(home.File("new.rst"), &claimed)) claim.Write(big, &claimed);
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    for (const std::string& error : {atomic, replace, claimed}) EXPECT_EQ(error, std::strerror(EFBIG));
    EXPECT_EQ(test::ReadBytes(path), "previous");
    EXPECT_FALSE(std::filesystem::exists(home.File("new.rst")));
}
#endif
