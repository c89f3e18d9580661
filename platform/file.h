#pragma once
// Files held open with the sharing rules the record files rely on, and all-or-nothing writing.
//
// Windows lets the opener of a file deny others write access ("deny write"), and on Windows the
// files are opened with exactly those share modes. Elsewhere that is emulated with
// open-file-description locks on two bytes far beyond any real file end: one marks "someone holds
// this file with write access", the other "someone denies others write access". The locks are
// advisory, so they protect against other processes of this system, which is what matters: two
// programs must not both write one result file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scx::platform {

enum class Access { Read, ReadWrite };
enum class Share { DenyNone, DenyWrite };

class LockedFile {
public:
    LockedFile() = default;
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&& other) noexcept;

    // Opens an existing regular file (a FIFO or device is refused without waiting on it). Fails
    // with a text in `error` when the file is missing, unreadable, not a regular file or held by
    // someone whose sharing rule conflicts with this open. ReadWrite on a file that may only be
    // read opens it for reading; Replace then fails with the reason ("Permission denied",
    // "Read-only file system").
    bool Open(const std::string& path, Access access, Share share, std::string* error = nullptr);
#ifdef _WIN32
    bool IsOpen() const { return handle_ != nullptr; }
#else
    bool IsOpen() const { return fd_ >= 0; }
#endif
    void Close();

    const std::string& Path() const { return path_; }
    std::optional<std::uint64_t> Size() const;
    // The whole file from its start; none when the read fails.
    std::optional<std::string> ReadAll() const;
    // Up to `length` bytes from `offset` into `out` (replacing its content); false when the read
    // fails. Fewer bytes come back only at the end of the file.
    bool ReadAt(std::uint64_t offset, std::size_t length, std::string& out) const;

    // Replaces the file's content all or nothing (temporary file, flush, rename) and goes on
    // holding the new file with the same access and sharing. The new file is held before it takes
    // the name, so no other opener slips in; once the rename is done the write counts as done.
    bool Replace(std::string_view bytes, std::string* error = nullptr);

private:
#ifdef _WIN32
    void* handle_ = nullptr;  // the file's HANDLE
#else
    int fd_ = -1;
#endif
    std::string path_;
    Access access_ = Access::Read;
    Share share_ = Share::DenyNone;
    int writeError_ = 0;  // why a ReadWrite open got only read access (errno; Win32: error code)
};

// Why an open failed when another holder's sharing rule refused it.
inline constexpr std::string_view kFileInUse = "in use by another program";

// A new content for a file, written to a temporary of this run beside it and put in place only by
// Commit: nobody ever sees a partial file under the name. The temporary has no name where the file
// system allows (it vanishes with the process); else it is named PATH.XXXXXX.scxtmp and marked in
// use, and a later write into the folder removes such leftovers of dead runs.
class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool Begin(const std::string& path, std::string* error = nullptr);
    // The new file's permission bits (default: as a new file gets them under the umask).
    bool SetMode(unsigned mode);
    bool Append(std::string_view bytes);
    // A name under which the content written so far opens for reading until Commit (to check it
    // before it takes the file's place); empty before Begin.
    std::string ContentPath() const;
    // Puts the content in place. `mustBeNew` refuses (EEXIST) when a file of that name appeared;
    // `durable` flushes the file and the folder to disk first. The temporary is gone afterwards
    // either way.
    bool Commit(bool mustBeNew, bool durable, std::string* error = nullptr);

private:
    friend class LockedFile;
    bool Finish(bool mustBeNew, bool durable, std::string* error);  // Commit, keeping the file open
    bool Publish(bool mustBeNew, std::string* error);
    void Discard();
#ifdef _WIN32
    void* handle_ = nullptr;  // the temporary's HANDLE
#else
    int fd_ = -1;
#endif
    std::string path_;
    std::string tempName_;  // empty while the temporary has no name
    bool failed_ = false;
    int errno_ = 0;  // Win32: the error code
};

// A file a run is about to write, claimed before the run's work and written at its end: an
// existing file is held (read/write, denying others write access) for the whole run, so a second
// run on it is refused at once ("in use"); a missing one is written only when no file of that name
// appeared meanwhile.
class WriteClaim {
public:
    bool Claim(const std::string& path, std::string* error = nullptr);
    bool Write(std::string_view bytes, std::string* error = nullptr);
    const std::string& Path() const { return path_; }
    bool IsClaimed() const { return claimed_; }

private:
    LockedFile held_;
    std::string path_;
    bool claimed_ = false;
};

// Writes `bytes` to `path` all or nothing: a temporary file in the same folder, flushed, then
// renamed over the target. Fails without touching the target when another holder of the target
// denies write access.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

// True when a holder of this system keeps the file open with write access or denies others
// write access (the holders a Windows move or delete of the file would run into). Holders that
// only read and share everything leave no mark and are not seen.
bool IsFileHeld(const std::string& path);

// `bytes` added at the end of a file, which is made when missing (a text that grows by lines);
// false with LastErrorText() set.
bool AppendToFile(const std::string& path, std::string_view bytes);

// The whole content of a file, read without holding it; none (and the reason) when it cannot be
// read.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error = nullptr);

// Text of the last system error (errno), for messages and traces.
std::string LastErrorText();

}  // namespace scx::platform
