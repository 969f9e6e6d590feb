#include "ProgramFixture.h"
#include "scores/ScoreFileSupport.h"

#include "app/ScoreFolder.h"
#include "common/Difficulty.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <optional>

namespace {

const QString AlreadyRunning = "Gra Wradolenka jest już uruchomiona w tym folderze.";

QByteArray InitialTable(const QString& name) {
    QFile file(WRADOLENKA_ASSETS "/scores/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets environment variables for as long as it lives; afterwards they are as they were.
class Environment {
public:
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    Environment() = default;
    ~Environment() {
        for (const auto& [name, value] : Previous)
            value ? qputenv(name, *value) : qunsetenv(name);
    }
    // Nothing for `value` unsets the variable.
    void Set(const char* name, const std::optional<QString>& value) {
        if (!Previous.count(name))
            Previous[name] = qEnvironmentVariableIsSet(name)
                                 ? std::optional<QByteArray>(qgetenv(name))
                                 : std::nullopt;
        value ? qputenv(name, value->toLocal8Bit()) : qunsetenv(name);
    }

private:
    std::map<const char*, std::optional<QByteArray>> Previous;
};

// A player whose home folder is a fresh one in the scratch folder, without XDG_DATA_HOME, who
// starts the game in an empty folder.
class ScoreFolder : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Started = WorkDir() + "/start";
        ASSERT_TRUE(QDir().mkpath(Started) && QDir::setCurrent(Started));
        Home = WorkDir() + "/home";
        ASSERT_TRUE(QDir().mkpath(Home));
        Variables.Set("HOME", Home);
        Variables.Set("XDG_DATA_HOME", std::nullopt);
    }

    QString DataFolder() const { return Home + "/.local/share/wradolenka"; }
    // A folder where a player may have started the game, holding a table of their own.
    static void PutTable(const QString& folder) {
        QDir().mkpath(folder);
        WriteFile(folder + "/High1.txt", InitialTable("High1.txt"));
    }

    QString Started;
    QString Home;
    Environment Variables;
};

// Two copies in one folder would overwrite each other's hand-off and tables; the second one
// says so and does not start.
void ExpectSecondCopyRefused(const std::vector<ShownMessage>& messages, const QString& folder) {
    const std::unique_ptr<ScoreFolderLock> first = OpenScoreFolder();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Held());
    QDir::setCurrent(folder);
    EXPECT_EQ(OpenScoreFolder(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Kind, TMessageKind::Message);
    EXPECT_EQ(messages[0].Text, AlreadyRunning);
}

TEST_F(ScoreFolder, SecondCopyInTheSameFolderIsRefused) {
    for (const bool playersOwn : {true, false}) {
        SCOPED_TRACE(playersOwn ? "the player's folder" : "a working directory with a table");
        Messages.clear();
        QDir::setCurrent(Started);
        if (!playersOwn)
            PutTable(Started);
        ExpectSecondCopyRefused(Messages, Started);
    }
}

// A folder that takes no new files has no room for the lock file, but its tables may still be
// written where they stand; two copies there would cross their saves all the same.
class SecondCopyWhereNoFileCanBeMade : public ScoreFolder,
                                       public testing::WithParamInterface<RefusedFolder::Kind> {};

TEST_P(SecondCopyWhereNoFileCanBeMade, IsRefused) {
    PutTable(Started);
    const RefusedFolder folder(GetParam());
    if (!folder.Unavailable().empty())
        GTEST_SKIP() << folder.Unavailable();
    ExpectSecondCopyRefused(Messages, Started);
}

INSTANTIATE_TEST_SUITE_P(ScoreFolder, SecondCopyWhereNoFileCanBeMade,
                         testing::Values(RefusedFolder::NotWritable, RefusedFolder::Immutable),
                         [](const testing::TestParamInfo<RefusedFolder::Kind>& info) {
                             return info.param == RefusedFolder::NotWritable ? "ReadOnly"
                                                                             : "Immutable";
                         });

TEST_F(ScoreFolder, CopiesInDifferentFoldersRunFreely) {
    const std::unique_ptr<ScoreFolderLock> first = OpenScoreFolder();
    PutTable(Started + "/other");
    ASSERT_TRUE(QDir::setCurrent(Started + "/other"));
    const std::unique_ptr<ScoreFolderLock> second = OpenScoreFolder();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Held());
    EXPECT_EQ(QDir::currentPath(), Started + "/other");
    EXPECT_TRUE(Messages.empty());
}

// A copy that was killed leaves its lock behind; the next copy takes it over.
TEST_F(ScoreFolder, LockOfAnEndedCopyIsTakenOver) {
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QDir().mkpath(DataFolder());
    WriteFile(DataFolder() + "/.wradolenka.lock", QByteArray::number(pid) + "\nwradolenka\n" +
                                                      QSysInfo::machineHostName().toUtf8() + "\n");
    const std::unique_ptr<ScoreFolderLock> folder = OpenScoreFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->Held());
    EXPECT_TRUE(Messages.empty());
}

QString AccountHome() {
    const passwd* account = getpwuid(getuid());
    return account != nullptr ? QFile::decodeName(account->pw_dir) : QString();
}

// Where the folder is, by the XDG rules, whatever the environment holds.
TEST_F(ScoreFolder, FolderFollowsTheXdgRules) {
    const QString xdg = WorkDir() + "/xdg";
    const QString account = AccountHome() + "/.local/share/wradolenka";
    const struct {
        const char* Case;
        std::optional<QString> HomeValue, XdgValue;
        QString Expected;
    } cases[] = {
        {"no XDG_DATA_HOME", Home, std::nullopt, DataFolder()},
        {"absolute XDG_DATA_HOME", Home, xdg, xdg + "/wradolenka"},
        {"relative XDG_DATA_HOME is ignored", Home, QString("xdg"), DataFolder()},
        {"empty XDG_DATA_HOME is ignored", Home, QString(""), DataFolder()},
        {"no HOME with XDG_DATA_HOME", std::nullopt, xdg, xdg + "/wradolenka"},
        {"no HOME: the account's home", std::nullopt, std::nullopt, account},
        {"empty HOME: the account's home", QString(""), std::nullopt, account},
        {"relative HOME: the account's home", QString("home"), QString("xdg"), account},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Case);
        Variables.Set("HOME", row.HomeValue);
        Variables.Set("XDG_DATA_HOME", row.XdgValue);
        EXPECT_EQ(PlayerScoreFolder(), row.Expected);
    }
}

// The first start makes the folder, puts every table in place and plays there, leaving no
// temporary file behind.
TEST_F(ScoreFolder, FirstStartMakesTheFolderWithTheInitialTables) {
    const std::unique_ptr<ScoreFolderLock> folder = OpenScoreFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(QDir::currentPath(), DataFolder());
    // Every folder made on the way is the player's alone, whatever the umask lets others have.
    for (const QString& made : {Home + "/.local", Home + "/.local/share", DataFolder()}) {
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(made).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u) << made.toStdString();
    }
    for (Difficulty difficulty : AllDifficulties) {
        const QString name = QString::fromLatin1(HighScoreFileName(difficulty));
        EXPECT_EQ(ReadFile(name), InitialTable(name)) << name.toStdString();
    }
    EXPECT_EQ(FilesHere(),
              QStringList({".wradolenka.lock", "High1.txt", "High2.txt", "High3.txt"}));
    EXPECT_TRUE(QDir(Started).isEmpty());
}

// A working directory that holds a table is the score folder as it is: nothing is added there,
// and no folder is made for the player.
TEST_F(ScoreFolder, WorkingDirectoryWithATableIsUsedAsItIs) {
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to no file" : "a short table");
        QDir(Started).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Started) && QDir::setCurrent(Started));
        link ? (void)QFile::link("nothing.txt", "High2.txt") : WriteFile("High2.txt", "short");
        const QFileInfo before("High2.txt");
        const std::unique_ptr<ScoreFolderLock> folder = OpenScoreFolder();
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(QDir::currentPath(), Started);
        EXPECT_EQ(FilesHere(), QStringList({".wradolenka.lock", "High2.txt"}));
        EXPECT_EQ(QFileInfo("High2.txt").symLinkTarget(), before.symLinkTarget());
        EXPECT_EQ(ReadFile("High2.txt"), link ? QByteArray() : "short");
        EXPECT_FALSE(QDir(Home + "/.local").exists());
    }
}

// What a player's folder may hold before a start: only a missing table or one an interrupted
// first copy cut short is put back whole; anything a save may have written stays.
TEST_F(ScoreFolder, OnlyMissingOrCutTablesArePutBack) {
    const QByteArray initial = InitialTable("High1.txt");
    const QByteArray saved = initial.left(FillerLength) + "Gracz215a";
    const struct {
        const char* Case;
        std::function<void()> Prepare;
        bool Restored;
    } cases[] = {
        {"missing table", [] {}, true},
        {"empty table left by a failed copy", [] { WriteFile("High1.txt", ""); }, true},
        {"table cut after one byte", [&] { WriteFile("High1.txt", initial.left(1)); }, true},
        {"table cut after 8 KiB", [&] { WriteFile("High1.txt", initial.left(8192)); }, true},
        {"table cut one byte short",
         [&] { WriteFile("High1.txt", initial.left(initial.size() - 1)); }, true},
        {"whole initial table", [&] { WriteFile("High1.txt", initial); }, false},
        {"short table a save wrote", [&] { WriteFile("High1.txt", saved); }, false},
        {"longer table with an old tail", [&] { WriteFile("High1.txt", initial + "x"); }, false},
        {"table that is a link", [] { QFile::link("elsewhere.txt", "High1.txt"); }, false},
        {"table that is a link to a short file",
         [] {
             WriteFile("elsewhere.txt", "");
             QFile::link("elsewhere.txt", "High1.txt");
         },
         false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Case);
        QDir::setCurrent(Started);
        QDir(DataFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        ASSERT_TRUE(QDir::setCurrent(DataFolder()));
        for (const QString name : {"High2.txt", "High3.txt"})
            WriteFile(name, InitialTable(name));
        row.Prepare();
        const QFileInfo before("High1.txt");
        const QString link = before.symLinkTarget();
        const QByteArray bytes = ReadFile("High1.txt");
        QDir::setCurrent(Started);

        const std::unique_ptr<ScoreFolderLock> folder = OpenScoreFolder();
        ASSERT_NE(folder, nullptr);
        const QFileInfo after("High1.txt");
        if (row.Restored) {
            EXPECT_EQ(ReadFile("High1.txt"), initial);
            EXPECT_FALSE(after.isSymLink());
        } else {
            EXPECT_EQ(after.symLinkTarget(), link);
            EXPECT_EQ(ReadFile("High1.txt"), bytes);
        }
        EXPECT_TRUE(Messages.empty());
    }
}

void ExpectToldAndNotStarted(const std::vector<ShownMessage>& messages, const QString& start) {
    EXPECT_EQ(messages.size(), 1u);
    if (!messages.empty()) {
        EXPECT_TRUE(messages[0].Text.startsWith(start)) << messages[0].Text.toStdString();
    }
}

// A folder the game cannot make: the player is told why, and the game does not start.
TEST_F(ScoreFolder, FolderThatCannotBeMadeIsTold) {
    WriteFile(WorkDir() + "/file", "");
    ASSERT_TRUE(QDir().mkpath(WorkDir() + "/parent"));
    WriteFile(WorkDir() + "/parent/wradolenka", "");
    for (const QString& base : {WorkDir() + "/file", WorkDir() + "/parent"}) {
        SCOPED_TRACE(base.toStdString());
        Messages.clear();
        Variables.Set("XDG_DATA_HOME", base);
        EXPECT_EQ(OpenScoreFolder(), nullptr);
        ExpectToldAndNotStarted(Messages,
                                "Nie można utworzyć folderu na wyniki „" + base + "/wradolenka”: ");
        EXPECT_EQ(QDir::currentPath(), Started);
    }
}

// A read-only home, and a score folder the player may no longer write: told, not started.
TEST_F(ScoreFolder, ReadOnlyFolderIsTold) {
    if (RunningAsSuperuser())
        GTEST_SKIP() << "the superuser writes into read-only directories";
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(Home, readOnly));
    EXPECT_EQ(OpenScoreFolder(), nullptr);
    ExpectToldAndNotStarted(Messages, "Nie można utworzyć folderu na wyniki „" + DataFolder());
    QFile::setPermissions(Home, readOnly | QFileDevice::WriteOwner);

    Messages.clear();
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    ASSERT_TRUE(QFile::setPermissions(DataFolder(), readOnly));
    EXPECT_EQ(OpenScoreFolder(), nullptr);
    ExpectToldAndNotStarted(Messages,
                            "Nie można zapisywać w folderze na wyniki „" + DataFolder() + "”");
    QFile::setPermissions(DataFolder(), readOnly | QFileDevice::WriteOwner);
}

// A full disk during the first start: each table is absent or whole, nothing temporary is left,
// the player is told, and the next start puts every table in place.
TEST_F(ScoreFolder, FullDiskDuringTheFirstStartTearsNoTable) {
    {
        const FileSizeLimit disk(8 * 1024);
        EXPECT_EQ(OpenScoreFolder(), nullptr);
    }
    ExpectToldAndNotStarted(Messages, "Nie udało się przygotować pliku wyników „" + DataFolder() +
                                          "/High1.txt”: ");
    QDir::setCurrent(DataFolder());
    EXPECT_TRUE(FilesHere().isEmpty()) << FilesHere().join(' ').toStdString();
    QDir::setCurrent(Started);

    const std::unique_ptr<ScoreFolderLock> folder = OpenScoreFolder();
    ASSERT_NE(folder, nullptr);
    for (Difficulty difficulty : AllDifficulties) {
        const QString name = QString::fromLatin1(HighScoreFileName(difficulty));
        EXPECT_EQ(ReadFile(name), InitialTable(name)) << name.toStdString();
    }
}

} // namespace
