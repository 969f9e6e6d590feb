#pragma once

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
