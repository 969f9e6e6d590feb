#include "NamedCase.h"
#include "ProgramFixture.h"

#include "app/PlayerWords.h"
#include "game/WordList.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void Write(const QByteArray& bytes) {
    QFile file(QString::fromLatin1(ScoreFolderWordList));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The one message the score folder's list brings; every difficulty keeps its own words.
class ScoreFolderList : public ProgramFixture {
protected:
    QString Told() {
        for (const GameWords& words : PlayScoreFolderWords())
            EXPECT_FALSE(words.IsPlayersList());
        EXPECT_EQ(Messages.size(), 1u);
        return Messages.empty() ? QString() : Messages.front().Text;
    }
};

// Whatever keeps slowa.txt from being read is named, not told as a want of access.
struct ProblemCase : NamedCase {
    void (*Make)();
    const char* Cause;
};

const ProblemCase ProblemCases[] = {
    {{"Folder"}, [] { ASSERT_TRUE(QDir().mkdir(ScoreFolderWordList)); }, "to folder"},
    {{"Fifo"}, [] { ASSERT_EQ(mkfifo(ScoreFolderWordList, 0600), 0); }, "to nie jest zwykły plik"},
    {{"TooLarge"},
     [] {
         Write("pompa\n");
         ASSERT_EQ(truncate(ScoreFolderWordList, WordFileLimit + 1), 0);
     },
     "plik jest większy niż 16 MiB"},
    {{"Binary"}, [] { Write(QByteArray("pompa\n\0", 7)); }, "to nie jest plik tekstowy"},
    // Another error of the system, named by the system.
    {{"SymbolicLinkLoop"},
     [] { ASSERT_EQ(symlink(ScoreFolderWordList, ScoreFolderWordList), 0); },
     "błąd odczytu ("},
};

class ScoreFolderListProblem : public ScoreFolderList,
                               public testing::WithParamInterface<ProblemCase> {};

TEST_P(ScoreFolderListProblem, IsToldByItsCause) {
    GetParam().Make();
    const QString told = Told();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Nie można odczytać listy słów „")));
    EXPECT_TRUE(told.contains(QStringLiteral("”: ") + QString::fromUtf8(GetParam().Cause)))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral(". Gra używa własnych słów.")));
}

INSTANTIATE_TEST_SUITE_P(PlayerWords, ScoreFolderListProblem, testing::ValuesIn(ProblemCases),
                         CaseName());

TEST_F(ScoreFolderList, UnreadableIsToldAsNoPermission) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads files without read permission";
    Write("pompa\n");
    ASSERT_EQ(chmod(ScoreFolderWordList, 0), 0);
    EXPECT_TRUE(Told().contains(QStringLiteral("”: brak uprawnień do odczytu. Gra")));
}

TEST_F(ScoreFolderList, RefusedLetterIsToldWithTheLettersTaken) {
    Write("żabka\ncafés\n");
    EXPECT_TRUE(Told().contains(QStringLiteral(
        "wiersz 2: „cafés” – znak „é” nie jest literą od A do Z ani polską literą")));
}

} // namespace
