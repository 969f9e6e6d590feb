/*
 * Opens a player's word list, turns away what is no regular file of acceptable size, and feeds the
 * rest to ReadList in pieces. ReadList only learns that a piece could not be had; the reason stays
 * in the ListFile, where ReadWordFile looks it up afterwards to name the problem.
 */
#include "game/WordList.h"

#include "game/WordListReading.h"
#include "toolkit/Descriptor.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file read a piece at a time into one buffer, so that reading it takes the same memory
// however large it is; more than WordFileLimit bytes (a file that grew since it was looked at)
// end the reading.
class ListFile : public ListBytes {
public:
    explicit ListFile(int fd) : Descriptor(fd) {}

    // The view points into Buffer, so the next call overwrites what it shows. No value means
    // failure, with Error or TooLarge telling which.
    std::optional<QByteArrayView> Next() override {
        int error = 0;
        const auto filled = static_cast<qsizetype>(
            ReadUpTo(Descriptor, Buffer.get(), static_cast<std::size_t>(ListPieceSize), error));
        if (error != 0) {
            Error = error;
            return std::nullopt;
        }
        Read += filled;
        if (Read > WordFileLimit) {
            TooLarge = true;
            return std::nullopt;
        }
        return QByteArrayView(Buffer.get(), filled);
    }

    bool Rewind() override {
        // The count starts again with the bytes, or a second pass over a file of more than half
        // the limit would be taken for too large.
        Read = 0;
        if (::lseek(Descriptor, 0, SEEK_SET) == 0)
            return true;
        Error = errno;
        return false;
    }

    int Error = 0;
    bool TooLarge = false;

private:
    int Descriptor;
    std::unique_ptr<char[]> Buffer = std::make_unique_for_overwrite<char[]>(ListPieceSize);
    qint64 Read = 0;
};

} // namespace

WordFile ReadWordFile(const QString& path, int linesNamed) {
    WordFile file;
    // Words read before the failure are dropped, so a failed result never carries half a list.
    const auto failed = [&file](WordFileProblem problem, int error = 0) {
        file.Problem = problem;
        file.Error = error;
        file.Words = {};
        return std::move(file);
    };
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const FileDescriptor opened(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    const int fd = opened.Get();
    if (fd < 0)
        return failed(errno == ENOENT || errno == ENOTDIR ? WordFileProblem::Missing
                                                          : WordFileProblem::Unreadable,
                      errno);
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read even if the path is replaced meanwhile.
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed(WordFileProblem::Unreadable, errno);
    // Opening a folder for reading succeeds, so it has to be told apart here.
    if (S_ISDIR(status.st_mode))
        return failed(WordFileProblem::Folder);
    if (!S_ISREG(status.st_mode))
        return failed(WordFileProblem::NotAFile);
    if (status.st_size > WordFileLimit)
        return failed(WordFileProblem::TooLarge);

    ListFile bytes(fd);
    switch (ReadList(bytes, linesNamed, true, file.Words)) {
    case ListEnd::Read:
        return file;
    case ListEnd::Nul:
        return failed(WordFileProblem::Binary);
    case ListEnd::Unreadable:
        break;
    }
    return bytes.TooLarge ? failed(WordFileProblem::TooLarge)
                          : failed(WordFileProblem::Unreadable, bytes.Error);
}
