#include "ScoreFileSupport.h"

#include "toolkit/Runtime.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

QByteArray TableBytes(const std::vector<std::pair<QByteArray, QByteArray>>& entries,
                      char fillerDigit) {
    QByteArray bytes;
    for (const auto& [name, score] : entries)
        bytes += QByteArray(FillerLength, fillerDigit) + name + '2' + score + 'a';
    return bytes;
}

ScoreTable Table(const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    ScoreTable table;
    for (size_t i = 0; i < entries.size() && i < table.size(); ++i)
        table[i] = {entries[i].first, entries[i].second};
    return table;
}

void PrintTo(const ScoreEntry& entry, std::ostream* os) {
    *os << '{' << testing::PrintToString(entry.Name.toStdString()) << ", "
        << testing::PrintToString(entry.ScoreText.toStdString()) << '}';
}

bool RunningAsSuperuser() {
    return geteuid() == 0;
}

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // An existing empty file reads as empty, not as missing.
    return bytes.isNull() ? QByteArray("") : bytes;
}

FileSizeLimit::FileSizeLimit(long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    Previous = static_cast<long>(limit.rlim_cur);
    PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(Previous);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, PreviousHandler);
}

namespace {

// The immutable flag of the working directory set or cleared; the error number when it cannot be.
int SetImmutable(bool immutable) {
    const int folder = open(".", O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return errno;
    int flags = 0;
    int error = 0;
    if (ioctl(folder, FS_IOC_GETFLAGS, &flags) != 0) {
        error = errno;
    } else {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        if (ioctl(folder, FS_IOC_SETFLAGS, &flags) != 0)
            error = errno;
    }
    close(folder);
    return error;
}

} // namespace

RefusedFolder::RefusedFolder(Kind kind) : Made(kind) {
    if (kind == NotWritable) {
        if (RunningAsSuperuser())
            Why = "the superuser writes into read-only folders";
        else
            QFile::setPermissions(".", QFile::ReadOwner | QFile::ExeOwner);
    } else if (const int error = SetImmutable(true)) {
        Why = std::string("cannot make the folder immutable here: ") + std::strerror(error);
    }
}

RefusedFolder::~RefusedFolder() {
    if (!Why.empty())
        return;
    if (Made == NotWritable)
        QFile::setPermissions(".", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    else
        EXPECT_EQ(SetImmutable(false), 0) << "the folder stays immutable";
}

SmallDisk::SmallDisk() {
    if (!QDir().mkdir("disk")) {
        Why = "cannot make the folder for the disk";
        return;
    }
    if (::mount("tmpfs", "disk", "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
        Why = std::string("cannot mount a small disk here: ") + std::strerror(errno);
        return;
    }
    Mounted = true;
    if (!QDir::setCurrent("disk"))
        Why = "cannot enter the disk";
}

SmallDisk::~SmallDisk() {
    if (!Mounted)
        return;
    QDir::setCurrent("..");
    EXPECT_EQ(::umount("disk"), 0) << "the small disk stays mounted: " << std::strerror(errno);
}

void SmallDisk::Fill() {
    const int file = ::open("fill", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0) << std::strerror(errno);
    const std::string block(4096, '\0');
    while (::write(file, block.data(), block.size()) > 0) {
    }
    ::close(file);
}

void SmallDisk::Free() {
    EXPECT_EQ(::truncate("fill", 0), 0) << std::strerror(errno);
}

QStringList FilesHere() {
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name);
}

void ScoreFileTest::SetUp() {
    Scratch = std::make_unique<ScratchFolder>();
    ASSERT_TRUE(Scratch->Entered());
    Runtime::SetGeneratorForTesting([] { return 13; });
}

void ScoreFileTest::TearDown() {
    Runtime::SetGeneratorForTesting({});
    Scratch.reset();
}
