#include "ProgramFixture.h"

#include "app/ScoreFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

namespace {

using ScoreFolder = ProgramFixture;

const QString AlreadyRunning = "Gra Wradolenka jest już uruchomiona w tym folderze.";

// Two copies in one folder would overwrite each other's hand-off and tables; the second one
// says so and does not start.
TEST_F(ScoreFolder, SecondCopyInTheSameFolderIsRefused) {
    const std::unique_ptr<QLockFile> first = OpenScoreFolder();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isLocked());
    EXPECT_EQ(OpenScoreFolder(), nullptr);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Kind, TMessageKind::Message);
    EXPECT_EQ(Messages[0].Text, AlreadyRunning);
}

TEST_F(ScoreFolder, CopiesInDifferentFoldersRunFreely) {
    const std::unique_ptr<QLockFile> first = OpenScoreFolder();
    ASSERT_TRUE(QDir().mkdir("other"));
    ASSERT_TRUE(QDir::setCurrent("other"));
    const std::unique_ptr<QLockFile> second = OpenScoreFolder();
    QDir::setCurrent("..");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isLocked());
    EXPECT_TRUE(Messages.empty());
}

// A copy that was killed leaves its lock behind; the next copy takes it over.
TEST_F(ScoreFolder, LockOfAnEndedCopyIsTakenOver) {
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile lock(".wradolenka.lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nquellow\n" + QSysInfo::machineHostName().toUtf8() +
               "\n");
    lock.close();
    const std::unique_ptr<QLockFile> folder = OpenScoreFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->isLocked());
    EXPECT_TRUE(Messages.empty());
}

} // namespace
