#include "NamedCase.h"
#include "ScoreFileSupport.h"

#include "toolkit/Application.h"
#include "toolkit/Text.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

#include <optional>

namespace {

struct Ranking : NamedCase {
    std::array<int, 3> Stored;
    int New;
    // No value means that the new entry does not rank.
    std::optional<std::array<const char*, 3>> Expected; // names from top to bottom
};

class TopThree : public testing::TestWithParam<Ranking> {};

TEST_P(TopThree, PlacesTheNewEntryAboveTheFirstScoreItBeats) {
    const Ranking& ranking = GetParam();
    const ScoreTable stored = Table({{"A", QByteArray::number(ranking.Stored[0])},
                                     {"B", QByteArray::number(ranking.Stored[1])},
                                     {"C", QByteArray::number(ranking.Stored[2])}});
    const ScoreEntry entry{"N", QByteArray::number(ranking.New)};
    // The stored scores go in twice, as the texts to keep and as the numbers to compare; an empty
    // result means there is nothing to write.
    const std::optional<ScoreTable> result =
        InsertScore(stored, ranking.Stored, entry, ranking.New);
    // Must stop the test on a mismatch, because the loop below reads both optionals.
    ASSERT_EQ(result.has_value(), ranking.Expected.has_value());
    if (!result)
        return;
    for (int place = 0; place < 3; ++place) {
        const QByteArray name = (*ranking.Expected)[place];
        // The letter gives the stored row: B minus A is 1, so B stands for stored[1]. Whole
        // entries are compared, so a score that came loose from its name would fail.
        const ScoreEntry& expected =
            name == "N" ? entry : stored[static_cast<size_t>(name[0] - 'A')];
        EXPECT_EQ((*result)[place], expected) << "place " << place + 1;
    }
}

using Names = std::array<const char*, 3>;

// The new score must be strictly higher than the one it pushes down. With 20, 20, 10 stored, a new
// 20 passes neither 20 but beats the 10, so it goes third and C drops out.
const Ranking Rankings[] = {
    {"BeatsAll", {30, 20, 10}, 40, Names{"N", "A", "B"}},
    {"TieWithFirstRanksBelowIt", {30, 20, 10}, 30, Names{"A", "N", "B"}},
    {"BetweenFirstAndSecond", {30, 20, 10}, 25, Names{"A", "N", "B"}},
    {"TieWithSecondRanksBelowIt", {30, 20, 10}, 20, Names{"A", "B", "N"}},
    {"BetweenSecondAndThird", {30, 20, 10}, 15, Names{"A", "B", "N"}},
    {"TieWithThirdIsNotPlaced", {30, 20, 10}, 10, std::nullopt},
    {"BelowThirdIsNotPlaced", {30, 20, 10}, 5, std::nullopt},
    {"TieWithTwoEqualTopScoresGoesThird", {20, 20, 10}, 20, Names{"A", "B", "N"}},
    {"ZeroAgainstAnonymousZerosIsNotPlaced", {0, 0, 0}, 0, std::nullopt},
    {"FirstPointBeatsAnonymousZeros", {0, 0, 0}, 1, Names{"N", "A", "B"}},
};

INSTANTIATE_TEST_SUITE_P(InsertScore, TopThree, testing::ValuesIn(Rankings), CaseName());

using Save = ScoreFileTest;

// Against this table 40 goes first, 25 second and 17 third, while 10 only ties with the last score
// and is not placed.
const QByteArray Stored = TableBytes({{"A", "30"}, {"B", "20"}, {"C", "10"}});

TEST_F(Save, RankingScoreIsWrittenWithTheTypedName) {
    WriteFile("High1.txt", Stored);
    WriteFile("www.txt", "17a");
    EXPECT_EQ(SaveScore(Difficulty::Easy, "Łucja").Place, 3);
    EXPECT_EQ(ReadFile("High1.txt"),
              TableBytes({{"A", "30"}, {"B", "20"}, {ToCodePage("Łucja"), "17"}}));
}

TEST_F(Save, ScoreThatDoesNotRankLeavesTheFileByteForByte) {
    // Filler of 8s differs from what a save in this fixture writes, so rewriting even the same
    // three entries would show.
    const QByteArray stored = TableBytes({{"A", "30"}, {"B", "20"}, {"C", "10"}}, '8');
    WriteFile("High2.txt", stored);
    WriteFile("www.txt", "10a");
    // Place counts from 1, and 0 means not placed.
    EXPECT_EQ(SaveScore(Difficulty::Medium, "Ola").Place, 0);
    EXPECT_EQ(ReadFile("High2.txt"), stored);
}

TEST_F(Save, SecondSaveIsPlacedAgainstTheTableTheFirstLeft) {
    WriteFile("High3.txt", Stored);
    WriteFile("www.txt", "25a");
    EXPECT_EQ(SaveScore(Difficulty::Hard, "Pierwszy").Place, 2);
    // The table now holds 30, 25, 20, so 40 goes first and B, the 20, drops out. Ranking against
    // the first table would lose Pierwszy.
    WriteFile("www.txt", "40a");
    EXPECT_EQ(SaveScore(Difficulty::Hard, "Drugi").Place, 1);
    EXPECT_EQ(ReadHighScores(Difficulty::Hard),
              Table({{"Drugi", "40"}, {"A", "30"}, {"Pierwszy", "25"}}));
}

// The score is compared as the number 15, which beats 10, but its text 015 is stored with the
// leading zero.
TEST_F(Save, HandedOffDigitsAreStoredAsTheyStand) {
    WriteFile("High1.txt", Stored);
    WriteFile("www.txt", "015a");
    SaveScore(Difficulty::Easy, "Zero");
    EXPECT_EQ(ReadHighScores(Difficulty::Easy), Table({{"A", "30"}, {"B", "20"}, {"Zero", "015"}}));
}

// A name the field cannot hold would end early on reading and shift every entry after it; the
// save keeps it within the field instead.
TEST_F(Save, NameIsFittedToItsFieldSoEveryEntryReadsBack) {
    // A 2 ends the name in the file, so each 2 is taken out, and what is left is cut to 30 bytes
    // of the code page. The order matters: cutting Ala, thirty 2s and Ola first would leave only
    // Ala. A character outside the code page becomes a question mark, and an empty name is kept
    // empty.
    const std::pair<QString, QByteArray> cases[] = {
        {"Gracz2", "Gracz"},
        {"2022", "0"},
        {QString(40, u'ł'), QByteArray(30, '\xB3')},
        {"Ala" + QString(30, u'2') + "Ola", "AlaOla"},
        {"Jörg ✓", "J\xF6rg ?"},
        {"", ""},
    };
    for (const auto& [typed, stored] : cases) {
        WriteFile("High1.txt", Stored);
        WriteFile("www.txt", "25a");
        SaveScore(Difficulty::Easy, typed);
        EXPECT_EQ(ReadHighScores(Difficulty::Easy),
                  Table({{"A", "30"}, {stored, "25"}, {"B", "20"}}))
            << typed.toStdString();
    }
}

struct FailedSave : NamedCase {
    QByteArray HandOff;    // null: no hand-off file
    QByteArray HighScores; // null: no high-score file
    QString Message;
};

class FailingSave : public ScoreFileTest, public testing::WithParamInterface<FailedSave> {};

// A save that cannot read a number anywhere must say so before it writes a single byte.
TEST_P(FailingSave, RaisesTheConversionErrorAndWritesNothing) {
    const FailedSave& failed = GetParam();
    // Null and empty are different cases here: null leaves the file out, while an empty text
    // creates a file of no bytes.
    if (!failed.HandOff.isNull())
        WriteFile("www.txt", failed.HandOff);
    if (!failed.HighScores.isNull())
        WriteFile("High1.txt", failed.HighScores);
    try {
        SaveScore(Difficulty::Easy, "Ola");
        ADD_FAILURE() << "saved without a conversion error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), failed.Message);
    }
    // QByteArray counts null and empty as equal, so the case without a table passes if no bytes
    // are read back.
    EXPECT_EQ(ReadFile("High1.txt"), failed.HighScores);
}

// The message quotes the text that failed to convert, so a missing number shows as empty quotes.
// All three stored scores must convert before anything is placed: 50 already beats the 30 on top,
// yet the 2O below it still stops the save.
const FailedSave FailedSaves[] = {
    {"NoHandOffFile", {}, Stored, "'''' is not a valid integer value"},
    {"EmptyHandOffFile", "", Stored, "'''' is not a valid integer value"},
    {"HandOffWithLetters", "1x5a", Stored, "''1x5'' is not a valid integer value"},
    {"NoHighScoreFile", "50a", {}, "'''' is not a valid integer value"},
    {"EmptyHighScoreFile", "50a", "", "'''' is not a valid integer value"},
    {"HighScoreFileEndingEarly", "50a", TableBytes({{"A", "30"}, {"B", "20"}}),
     "'''' is not a valid integer value"},
    {"StoredScoreWithLetters", "50a", TableBytes({{"A", "30"}, {"B", "2O"}, {"C", "10"}}),
     "''2O'' is not a valid integer value"},
};

INSTANTIATE_TEST_SUITE_P(Save, FailingSave, testing::ValuesIn(FailedSaves), CaseName());

TEST_F(Save, ReadOnlyHighScoreFileFailsTheSaveAndKeepsTheTable) {
    if (RunningAsSuperuser())
        GTEST_SKIP() << "the superuser writes read-only files";
    WriteFile("High1.txt", Stored);
    WriteFile("www.txt", "50a");
    QFile::setPermissions("High1.txt", QFile::ReadOwner);
    EXPECT_THROW(SaveScore(Difficulty::Easy, "Ola"), EWriteError);
    EXPECT_EQ(ReadFile("High1.txt"), Stored);
}

// While another copy holds the table between its read and its write, a save of ours would
// overwrite its entry; ours waits, then gives up with the reason and leaves the table alone.
TEST_F(Save, TableHeldByAnotherCopyIsLeftAlone) {
    WriteFile("High1.txt", Stored);
    WriteFile("www.txt", "50a");
    // The name has to be the one the save locks, and the lock has to last until the table is read
    // again below; it is released when this object goes.
    QLockFile other(".High1.txt.lock");
    ASSERT_TRUE(other.tryLock());
    try {
        SaveScore(Difficulty::Easy, "Ola");
        ADD_FAILURE() << "saved past the other copy's lock";
    } catch (const EWriteError& error) {
        EXPECT_EQ(error.Message(),
                  "Nie udało się zapisać wyniku: plik wyników zapisuje właśnie inna kopia gry");
    }
    EXPECT_EQ(ReadFile("High1.txt"), Stored);
}

// A copy killed in the middle of a save leaves its lock behind; the next save takes it over.
TEST_F(Save, LockLeftByAnEndedCopyIsTakenOver) {
    WriteFile("High1.txt", Stored);
    WriteFile("www.txt", "50a");
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    // Taken while the process is still known, since QProcess gives 0 once it has ended.
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    // QLockFile's own layout: process number, program name, machine name. The number is checked
    // only if the machine name is this one; as that process has ended, the lock counts as stale.
    WriteFile(".High1.txt.lock", QByteArray::number(pid) + "\nquellow\n" +
                                     QSysInfo::machineHostName().toUtf8() + "\n");
    SaveScore(Difficulty::Easy, "Ola");
    EXPECT_EQ(ReadHighScores(Difficulty::Easy), Table({{"Ola", "50"}, {"A", "30"}, {"B", "20"}}));
    // The lock taken over must be gone too once the save is done.
    EXPECT_EQ(FilesHere(), QStringList({"High1.txt", "www.txt"}));
}

// The table is rewritten where it stands; a save that went through a new file would fail here.
TEST_F(Save, ReadOnlyWorkingDirectoryStillTakesTheSave) {
    WriteFile("High1.txt", Stored);
    WriteFile("www.txt", "50a");
    {
        // No lock file can be created in such a folder either, so the save has to go through
        // without one. The block ends this object's life before the table is read back.
        const RefusedFolder folder(RefusedFolder::NotWritable);
        if (!folder.Unavailable().empty())
            GTEST_SKIP() << folder.Unavailable();
        SaveScore(Difficulty::Easy, "Ola");
    }
    EXPECT_EQ(ReadHighScores(Difficulty::Easy), Table({{"Ola", "50"}, {"A", "30"}, {"B", "20"}}));
}

} // namespace
