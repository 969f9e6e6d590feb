#include "NamedCase.h"
#include "ProgramFixture.h"

#include "app/PlayerWords.h"
#include "game/WordList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
     "plik jest większy niż 1 GiB"},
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
    EXPECT_TRUE(Told().contains(
        QStringLiteral("wiersz 2 „cafés”: znak „é” nie jest literą od A do Z ani polską literą")));
}

// Twelve different words of five letters, one a line.
QByteArray TwelveEasyWords() {
    return "pompa\nradio\nrobak\nfotel\nszafa\nzegar\nworek\npauza\ndzban\nszyba\ntrawa\nrower\n";
}

// The window tells, in Polish whatever the locale, the same report as the command line: the
// encoding, what each difficulty plays, then what was left out, a group a line but for the lines
// that are no word, with Qt's plural forms.
TEST_F(ProgramFixture, ScoreFolderListIsReportedInGroups) {
    Write(TwelveEasyWords() + "kot\npszczoła\nab\tcd\n");
    const AllGameWords played = PlayScoreFolderWords();
    EXPECT_TRUE(played[DifficultyIndex(Difficulty::Easy)].IsPlayersList());
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages.front().Text.toStdString(),
              QFileInfo(ScoreFolderWordList).absoluteFilePath().toStdString() +
                  ": lista słów w kodowaniu UTF-8\n"
                  "Łatwy: 12 słów z listy\n"
                  "Średni: słowa gry (na liście jest 0 słów z 6 liter, potrzeba co najmniej 12)\n"
                  "Trudny: słowa gry (na liście jest 0 słów z 7 liter, potrzeba co najmniej 12)\n"
                  "1 wiersz nie jest słowem:\n"
                  "  wiersz 15 „ab\tcd”: tabulator nie jest literą od A do Z ani polską literą\n"
                  "1 słowo krótsze niż 5 liter: wiersz 13 „kot”\n"
                  "1 słowo dłuższe niż 7 liter: wiersz 14 „pszczoła”");
}

// A group past its first ten lines is counted, and the window says which command names it all.
TEST_F(ProgramFixture, ScoreFolderListPastTenLinesTellsHowToNameThemAll) {
    QByteArray shortWords;
    for (char first = 'a'; first < 'a' + 22; ++first)
        shortWords += QByteArray(1, first) + "bc\n";
    Write(TwelveEasyWords() + shortWords);
    PlayScoreFolderWords();
    ASSERT_EQ(Messages.size(), 1u);
    const QStringList lines = Messages.front().Text.split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "22 słowa krótsze niż 5 liter: wiersze 13 „abc”, 14 „bbc”, 15 „cbc”, 16 „dbc”, 17 „ebc”, "
        "18 „fbc”, 19 „gbc”, 20 „hbc”, 21 „ibc”, 22 „jbc” i jeszcze 12")))
        << Messages.front().Text.toStdString();
    EXPECT_EQ(lines.constLast(),
              QStringLiteral("Każdy pominięty wiersz wymieni polecenie: wradolenka --words '") +
                  QFileInfo(ScoreFolderWordList).absoluteFilePath() +
                  QStringLiteral("' --all-left-out"));
}

} // namespace
