/*
 * Gives positioned reads of a disk file: each ReadAt names its own offset and never depends on a
 * shared file pointer. Open records the file size, and every read is clamped to it. handle_ being
 * null marks the closed state. bytesRead_ adds up the bytes returned since the last Open.
 */
#include "platform/read_at_file.h"

#include "platform/win32/wide.h"

namespace scx::platform {

ReadAtFile::~ReadAtFile() { Close(); }

bool ReadAtFile::Open(const std::string& path) {
    // Reopening first closes any file already held.
    Close();
    // Shared for everything: a program file being read must not stand in anybody's way.
    HANDLE file = CreateFileW(win32::Wide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    // Pipes, consoles and devices are refused, since offsets and a fixed size only make sense for
    // disk files.
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return false;
    }
    handle_ = file;
    size_ = static_cast<std::uint64_t>(size.QuadPart);
    bytesRead_ = 0;
    return true;
}

void ReadAtFile::Close() {
    // Close does not reset bytesRead_. Only Open does.
    if (handle_) CloseHandle(handle_);
    handle_ = nullptr;
    size_ = 0;
}

std::optional<std::string> ReadAtFile::ReadAt(std::uint64_t offset, std::size_t count) {
    // An offset exactly at the end is allowed and gives an empty string, not nullopt.
    if (!handle_ || offset > size_) return std::nullopt;
    // The count is clamped to the recorded size. With size 100, offset 90 and count 50, 10 bytes
    // are read.
    if (count > size_ - offset) count = static_cast<std::size_t>(size_ - offset);
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        OVERLAPPED at{};
        std::uint64_t position = offset + done;
        // The OVERLAPPED offset makes this synchronous ReadFile start at the given position
        // instead of at the file pointer.
        at.Offset = static_cast<DWORD>(position);
        at.OffsetHigh = static_cast<DWORD>(position >> 32);
        // Chunks are at most 1 GiB because ReadFile takes a DWORD count.
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        DWORD n = 0;
        if (!ReadFile(handle_, bytes.data() + done, chunk, &n, &at)) {
            // Hitting the end early keeps the bytes read so far.
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            return std::nullopt;
        }
        if (n == 0) break;  // the file shrank since it was opened
        done += n;
    }
    bytes.resize(done);
    bytesRead_ += done;
    return bytes;
}

}  // namespace scx::platform
