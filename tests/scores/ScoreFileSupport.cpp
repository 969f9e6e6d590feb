/*
 * Builds and reads back score-table bytes and brings on file trouble for the tests: a size limit,
 * a folder that refuses new files, a full disk, failing system calls. The failure classes act by
 * scope: the constructor changes the process or the working directory, and the destructor puts it
 * back, so nested ones must end in reverse order. Where a failure may be out of reach, the reason
 * is kept as text for the test to skip with. The system call filter cannot be lifted, so it goes
 * with the functions that rerun a test in a child process.
 */
#include "ScoreFileSupport.h"

#include "toolkit/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

QByteArray TableBytes(const std::vector<std::pair<QByteArray, QByteArray>>& entries,
                      char fillerDigit) {
    QByteArray bytes;
    // The '2' ends the name and the 'a' ends the score: {"Ann", "5"} gives 7012 filler bytes and
    // then "Ann25a", 7018 in all.
    for (const auto& [name, score] : entries)
        bytes += QByteArray(FillerLength, fillerDigit) + name + '2' + score + 'a';
    return bytes;
}

ScoreTable Table(const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    ScoreTable table;
    // Entries beyond the table's size are dropped, and places without an entry stay
    // default-constructed.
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
    // A failed assertion returns from this function only; the calling test runs on with the
    // failure recorded.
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
    // An unlimited value becomes -1 here, and the cast in the destructor turns it back into the
    // same bits.
    Previous = static_cast<long>(limit.rlim_cur);
    // Ignored before the limit drops, so that no write meets the limit with the default action
    // still in place; the write then fails with EFBIG.
    PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes. Lowering the hard one could not be undone without privileges.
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
        // The flags just read are written back with one bit changed, so the folder keeps its
        // others.
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        if (ioctl(folder, FS_IOC_SETFLAGS, &flags) != 0)
            error = errno;
    }
    // The error was copied beforehand because close may overwrite errno.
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
    // A reason means that the constructor changed nothing, so there is nothing to undo.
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
    // 64k holds a three-entry table of about 21 KB, yet at most 16 of Fill's 4096-byte writes use
    // it up.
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
    // A file system that is some process's working directory is busy and cannot be unmounted, and
    // "disk" is a path from the parent.
    QDir::setCurrent("..");
    EXPECT_EQ(::umount("disk"), 0) << "the small disk stays mounted: " << std::strerror(errno);
}

void SmallDisk::Fill() {
    const int file = ::open("fill", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0) << std::strerror(errno);
    const std::string block(4096, '\0');
    // A write may be cut short near the end; the loop stops only when one stores nothing.
    while (::write(file, block.data(), block.size()) > 0) {
    }
    ::close(file);
}

void SmallDisk::Free() {
    // Emptying the file frees its blocks without touching the folder's entries, whereas deleting
    // it would be refused in an immutable folder.
    EXPECT_EQ(::truncate("fill", 0), 0) << std::strerror(errno);
}

// Call numbers differ between architectures, so the filter checks the architecture before the
// number. The last two arguments of each jump count the instructions skipped on a match and on a
// mismatch: fdatasync skips the fallocate answer, matches its own test and falls into EIO.
std::string BreakReservationAndFlush() {
#if defined(__x86_64__) || defined(__aarch64__)
#if defined(__x86_64__)
    constexpr std::uint32_t Architecture = AUDIT_ARCH_X86_64;
#else
    constexpr std::uint32_t Architecture = AUDIT_ARCH_AARCH64;
#endif
    // Any other architecture's calls, and every other call, go through as they are.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fallocate, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    // Without this flag, the kernel lets only a privileged process install a filter, so it is set
    // first.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        return std::string("cannot filter system calls here: ") + std::strerror(errno);
    return {};
#else
    return "no system call filter is written for this architecture";
#endif
}

namespace {

constexpr char ChildVariable[] = "WRADOLENKA_TEST_CHILD";

} // namespace

bool InChildProcess() {
    return qEnvironmentVariableIsSet(ChildVariable);
}

// The test must branch on InChildProcess before calling this, or each child would start another.
void RunInChildProcess() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ChildVariable, "1");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=%1.%2")
             .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
    // -1 waits without a limit, in place of QProcess's default of 30 seconds.
    ASSERT_TRUE(child.waitForFinished(-1)) << child.errorString().toStdString();
    const std::string output = child.readAll().toStdString();
    // A skipped test still exits with 0, so only the output tells it from a passed one.
    if (output.find("[  SKIPPED ]") != std::string::npos)
        GTEST_SKIP() << output;
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) << output;
}

QStringList FilesHere() {
    // QDir::System adds pipes and broken links, which the listing would otherwise leave out.
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name);
}

void ScoreFileTest::SetUp() {
    Scratch = std::make_unique<ScratchFolder>();
    ASSERT_TRUE(Scratch->Entered());
    Runtime::SetGeneratorForTesting([] { return 13; });
}

void ScoreFileTest::TearDown() {
    // A test may have set a generator that refers to its own locals, which are gone by now.
    Runtime::SetGeneratorForTesting({});
    Scratch.reset();
}
