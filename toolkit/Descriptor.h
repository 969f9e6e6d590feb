#pragma once

#include <cerrno>
#include <cstddef>
#include <unistd.h>

// A file descriptor of the system's own, closed however the code that opened it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : Descriptor(descriptor) {}
    ~FileDescriptor() {
        if (Descriptor >= 0)
            ::close(Descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return Descriptor; }

private:
    int Descriptor;
};

// Reads until `size` bytes are in or the file ends, through the interruptions a signal brings;
// the count read. A failed read ends it early, with `error` set to its error number.
inline std::size_t ReadUpTo(int descriptor, char* into, std::size_t size, int& error) {
    std::size_t got = 0;
    error = 0;
    while (got < size) {
        const ssize_t count = ::read(descriptor, into + got, size - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            error = errno;
        if (count <= 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    return got;
}
