#include "NamedCase.h"
#include "ScoreFileSupport.h"

#include "toolkit/Runtime.h"
#include "toolkit/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>

#include <sys/stat.h>

namespace {

using HighScoreFile = ScoreFileTest;
using HandOffFile = ScoreFileTest;

TEST_F(HighScoreFile, EntriesFollowEachOtherWithoutGapsOrLineEnds) {
    WriteFile("High1.txt", "");
    WriteHighScores(Difficulty::Easy, Table({{"Gracz", "15"}, {"Anonim", "7"}, {"Anonim", "0"}}));
    const QByteArray bytes = ReadFile("High1.txt");
    ASSERT_EQ(bytes.size(), 21063);
    EXPECT_EQ(bytes.mid(7012, 9), "Gracz215a");
    EXPECT_EQ(bytes.mid(14033, 9), "Anonim27a");
    EXPECT_EQ(bytes.back(), 'a');
    EXPECT_EQ(bytes, TableBytes({{"Gracz", "15"}, {"Anonim", "7"}, {"Anonim", "0"}}));
}

TEST_F(HighScoreFile, FillerIsDigitsZeroToEightFromTheGenerator) {
    WriteFile("High2.txt", "");
    int next = 0;
    Runtime::SetGeneratorForTesting([&next] { return next++; });
    WriteHighScores(Difficulty::Medium, Table({{"A", "1"}, {"B", "1"}, {"C", "1"}}));
    const QByteArray filler = ReadFile("High2.txt").first(FillerLength);
    EXPECT_EQ(filler.first(10), "0123456780");
    EXPECT_TRUE(
        std::all_of(filler.begin(), filler.end(), [](char c) { return c >= '0' && c <= '8'; }));
}

TEST_F(HighScoreFile, EachDifficultyHasItsOwnFile) {
    struct Case {
        Difficulty GameDifficulty;
        const char* File;
        QByteArray Best;
    };
    const Case cases[] = {
        {Difficulty::Easy, "High1.txt", "Easy"},
        {Difficulty::Medium, "High2.txt", "Medium"},
        {Difficulty::Hard, "High3.txt", "Hard"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HighScoreFileName(c.GameDifficulty), c.File);
        WriteFile(c.File, TableBytes({{c.Best, "1"}, {"B", "2"}, {"C", "3"}}));
    }
    for (const Case& c : cases)
        EXPECT_EQ(ReadHighScores(c.GameDifficulty)[0].Name, c.Best);
}

// The widest entry there is must be read exactly, or the next entry's filler is skipped from
// the wrong place and everything after it reads wrong.
TEST_F(HighScoreFile, FullWidthNameAndThreeDigitScoreReadBackWithTheEntriesAfterThem) {
    const QByteArray longName(30, 'W');
    WriteFile("High1.txt", "");
    const ScoreTable table = Table({{longName, "100"}, {"Ola", "99"}, {"", "5"}});
    WriteHighScores(Difficulty::Easy, table);
    EXPECT_EQ(ReadHighScores(Difficulty::Easy), table);
}

TEST_F(HighScoreFile, ScoreTextIsKeptAsStoredNotAsItsNumber) {
    WriteFile("High1.txt", "");
    WriteHighScores(Difficulty::Easy, Table({{"A", "007"}, {"B", "00"}, {"C", "0"}}));
    EXPECT_EQ(ReadFile("High1.txt").mid(7012, 6), "A2007a");
    EXPECT_EQ(ReadHighScores(Difficulty::Easy)[0].ScoreText, "007");
}

TEST_F(HighScoreFile, PolishNamesAreStoredOneByteEachAndReadBackUnchanged) {
    WriteFile("High3.txt", "");
    WriteHighScores(Difficulty::Hard,
                    Table({{ToCodePage("Żółć Łukasz"), "9"}, {"B", "1"}, {"C", "0"}}));
    EXPECT_EQ(ReadFile("High3.txt").mid(7012, 14), "\xAF\xF3\xB3\xE6 \xA3ukasz29a");
    EXPECT_EQ(FromCodePage(ReadHighScores(Difficulty::Hard)[0].Name), "Żółć Łukasz");
}

TEST_F(HighScoreFile, ShorterRewriteLeavesTheOldTailAndReadsTheNewEntries) {
    const QByteArray old =
        TableBytes({{"Bartłomiej", "300"}, {"Małgorzata", "200"}, {"Przemysław", "100"}}, '7');
    WriteFile("High1.txt", old);
    const ScoreTable shorter = Table({{"Al", "9"}, {"Bo", "8"}, {"Cy", "7"}});
    WriteHighScores(Difficulty::Easy, shorter);
    const QByteArray bytes = ReadFile("High1.txt");
    const qsizetype written = TableBytes({{"Al", "9"}, {"Bo", "8"}, {"Cy", "7"}}).size();
    ASSERT_EQ(bytes.size(), old.size());
    EXPECT_EQ(bytes.first(written), TableBytes({{"Al", "9"}, {"Bo", "8"}, {"Cy", "7"}}));
    EXPECT_EQ(bytes.mid(written), old.mid(written));
    EXPECT_EQ(ReadHighScores(Difficulty::Easy), shorter);
}

// The message a player is shown when a score file cannot be written.
template <class Write> QString WriteFailure(Write write) {
    try {
        write();
    } catch (const EWriteError& error) {
        return error.Message();
    }
    return "(written)";
}

TEST_F(HighScoreFile, WriterNeverCreatesAMissingFile) {
    EXPECT_EQ(WriteFailure([] {
                  WriteHighScores(Difficulty::Medium, Table({{"A", "3"}, {"B", "2"}, {"C", "1"}}));
              }),
              "Nie udało się zapisać wyniku: brak pliku High2.txt");
    EXPECT_EQ(FilesHere(), QStringList());
}

TEST_F(HighScoreFile, ReadOnlyFileIsLeftUntouched) {
    if (RunningAsSuperuser())
        GTEST_SKIP() << "the superuser writes read-only files";
    const QByteArray stored = TableBytes({{"A", "3"}, {"B", "2"}, {"C", "1"}});
    WriteFile("High1.txt", stored);
    QFile::setPermissions("High1.txt", QFile::ReadOwner);
    EXPECT_EQ(WriteFailure([] {
                  WriteHighScores(Difficulty::Easy, Table({{"X", "9"}, {"Y", "8"}, {"Z", "7"}}));
              }),
              "Nie udało się zapisać wyniku: brak uprawnień do zapisu");
    EXPECT_EQ(ReadFile("High1.txt"), stored);
}

struct DamagedFile : NamedCase {
    QByteArray Bytes;
    ScoreTable Expected;
};

class DamagedHighScoreFile : public ScoreFileTest,
                             public testing::WithParamInterface<DamagedFile> {};

// Whatever a damaged file holds, the reader stays within it and yields what its fields give.
TEST_P(DamagedHighScoreFile, YieldsWhatTheFieldsGive) {
    WriteFile("High1.txt", GetParam().Bytes);
    EXPECT_EQ(ReadHighScores(Difficulty::Easy), GetParam().Expected);
}

const QByteArray Filler(FillerLength, '2');

const DamagedFile DamagedFiles[] = {
    {"Empty", "", {}},
    {"ShorterThanTheFiller", QByteArray(5000, '2'), {}},
    {"EndsInTheFirstName", Filler + "Ann", Table({{"Ann", ""}})},
    {"EndsAfterTheFirstEntry", Filler + "Ann25a", Table({{"Ann", "5"}})},
    {"EndsInTheSecondScore", TableBytes({{"A", "1"}}) + Filler + "B21",
     Table({{"A", "1"}, {"B", "1"}})},
    {"NameWithoutMarkKeepsThirtyCharacters", Filler + QByteArray(40, 'x'),
     Table({{QByteArray(30, 'x'), "xxx"}})},
    {"ScoreWithoutMarkKeepsThreeCharacters", Filler + "A212345", Table({{"A", "123"}})},
    {"ScoreWithLetters", TableBytes({{"A", "1x"}, {"B", "2"}, {"C", "3"}}),
     Table({{"A", "1x"}, {"B", "2"}, {"C", "3"}})},
    {"BinaryBytes", Filler + QByteArray("\0\xFF\n", 3) + "2" + QByteArray("\0", 1) + "a",
     Table({{QByteArray("\0\xFF\n", 3), QByteArray("\0", 1)}})},
    {"OversizedWithGarbageAfterTheTable",
     TableBytes({{"A", "3"}, {"B", "2"}, {"C", "1"}}) + QByteArray(100000, 'z'),
     Table({{"A", "3"}, {"B", "2"}, {"C", "1"}})},
};

INSTANTIATE_TEST_SUITE_P(Reading, DamagedHighScoreFile, testing::ValuesIn(DamagedFiles),
                         CaseName());

TEST_F(HighScoreFile, DirectoryInPlaceOfTheFileIsNeitherWrittenNorRead) {
    ASSERT_TRUE(QDir().mkdir("High1.txt"));
    EXPECT_THROW(WriteHighScores(Difficulty::Easy, Table({{"X", "9"}, {"Y", "8"}, {"Z", "7"}})),
                 EWriteError);
    EXPECT_EQ(ReadHighScores(Difficulty::Easy), ScoreTable{});
    EXPECT_TRUE(QFileInfo("High1.txt").isDir());
}

TEST_F(HighScoreFile, MissingFileReadsAsEmptyEntries) {
    EXPECT_EQ(ReadHighScores(Difficulty::Hard), ScoreTable{});
}

// Points of a thousand or more do not fit the three digits of a table; they read as the most a
// table holds, never as a smaller number.
TEST_F(HandOffFile, GivesAtMostThreeCharactersBeforeTheMark) {
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"17a", "17"},    {"5a", "5"},
        {"0a", "0"},      {"", ""},
        {"42", "42"},     {"a17", ""},
        {"x9a", "x9"},    {"1234a", "999"},
        {"1000a", "999"}, {"4294967296a", "999"},
        {"1234", "999"},  {"0123a", "123"},
        {"0000a", "0"},   {"12x4a", "12x"},
    };
    for (const auto& [bytes, expected] : cases) {
        WriteFile("www.txt", bytes);
        EXPECT_EQ(ReadHandOff(), expected) << bytes.toStdString();
    }
}

// Nothing that is not a file is read as one, and a pipe with no writer is never waited on.
TEST_F(HandOffFile, NoFileToReadGivesEmptyText) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [] {}},
        {"folder", [] { ASSERT_TRUE(QDir().mkdir("www.txt")); }},
        {"pipe", [] { ASSERT_EQ(mkfifo("www.txt", 0600), 0); }},
    };
    for (const auto& [what, make] : cases) {
        const ScratchFolder scratch;
        ASSERT_TRUE(scratch.Entered());
        make();
        EXPECT_EQ(ReadHandOff(), "") << what;
    }
}

TEST_F(HandOffFile, HoldsThePointsAndTheMarkOnly) {
    WriteHandOff("17");
    EXPECT_EQ(ReadFile("www.txt"), "17a");
    WriteHandOff("0");
    EXPECT_EQ(ReadFile("www.txt"), "0a");
}

// A write the disk or the folder refuses. One that fails half-way (here at a limit on file size,
// as a full disk fails it) leaves the old content whole, tells why, and leaves nothing of the
// attempt behind. A folder that takes no new files, whether the player may not write it or it is
// immutable, still has the writable files it holds rewritten where they stand.
enum class Refusal { FileSize, FolderNotWritable, FolderImmutable };

struct FailedWrite : NamedCase {
    const char* File;
    QByteArray Old;
    Refusal By;
    long Limit;
    void (*Write)();
    const char* Outcome;
    QByteArray After;
};

class FailingWrite : public ScoreFileTest, public testing::WithParamInterface<FailedWrite> {};

TEST_P(FailingWrite, LeavesAWholeFileAndSaysWhy) {
    const FailedWrite& write = GetParam();
    WriteFile(write.File, write.Old);
    {
        std::optional<FileSizeLimit> limit;
        std::optional<RefusedFolder> folder;
        if (write.By == Refusal::FileSize) {
            limit.emplace(write.Limit);
        } else {
            folder.emplace(write.By == Refusal::FolderImmutable ? RefusedFolder::Immutable
                                                                : RefusedFolder::NotWritable);
            if (!folder->Unavailable().empty())
                GTEST_SKIP() << folder->Unavailable();
        }
        EXPECT_EQ(WriteFailure(write.Write).toStdString(), write.Outcome);
    }
    EXPECT_EQ(ReadFile(write.File), write.After);
    EXPECT_EQ(FilesHere(), QStringList{write.File});
}

const char* const OverTheLimit = "Nie udało się zapisać wyniku: przekroczony limit rozmiaru pliku";
const QByteArray OldTable = TableBytes({{"A", "3"}, {"B", "2"}, {"C", "1"}});

void WriteTableXYZ() {
    WriteHighScores(Difficulty::Easy, Table({{"X", "9"}, {"Y", "8"}, {"Z", "7"}}));
}

const FailedWrite FailedWrites[] = {
    {"HandOff", "www.txt", "5a", Refusal::FileSize, 0, [] { WriteHandOff("17"); }, OverTheLimit,
     "5a"},
    {"HighScoresTornAfterTheFirstEntry", "High1.txt", OldTable, Refusal::FileSize, 8192,
     WriteTableXYZ, OverTheLimit, OldTable},
    {"HandOffInAReadOnlyFolder", "www.txt", "5a", Refusal::FolderNotWritable, 0,
     [] { WriteHandOff("17"); }, "(written)", "17a"},
    {"HandOffInAnImmutableFolder", "www.txt", "5a", Refusal::FolderImmutable, 0,
     [] { WriteHandOff("17"); }, "(written)", "17a"},
    // A hand-off holds its points and the mark, and nothing of a longer one before it.
    {"ShorterHandOffInAnImmutableFolder", "www.txt", "12a", Refusal::FolderImmutable, 0,
     [] { WriteHandOff("9"); }, "(written)", "9a"},
    {"HighScoresInAnImmutableFolder", "High1.txt", OldTable, Refusal::FolderImmutable, 0,
     WriteTableXYZ, "(written)", TableBytes({{"X", "9"}, {"Y", "8"}, {"Z", "7"}})},
};

INSTANTIATE_TEST_SUITE_P(ScoreFiles, FailingWrite, testing::ValuesIn(FailedWrites), CaseName());

// A folder that takes no new files has its table written over where it stands, with no copy
// beside it to fall back on. A disk too full for the new table refuses the save and leaves the
// old table as it was, never emptied or torn; once there is room, the same save goes through.
TEST_F(HighScoreFile, RewrittenInPlaceOnAFullDiskStaysWholeUntilThereIsRoom) {
    SmallDisk disk;
    if (!disk.Unavailable().empty())
        GTEST_SKIP() << disk.Unavailable();
    // Cut after its first entry, so that the new table needs more room than the old one holds.
    const QByteArray old = TableBytes({{"A", "3"}});
    WriteFile("High1.txt", old);
    disk.Fill();
    {
        const RefusedFolder folder(RefusedFolder::Immutable);
        if (!folder.Unavailable().empty())
            GTEST_SKIP() << folder.Unavailable();
        EXPECT_EQ(WriteFailure(WriteTableXYZ).toStdString(),
                  "Nie udało się zapisać wyniku: brak miejsca na dysku");
        EXPECT_EQ(ReadFile("High1.txt"), old);
        disk.Free();
        EXPECT_EQ(WriteFailure(WriteTableXYZ).toStdString(), "(written)");
    }
    EXPECT_EQ(ReadFile("High1.txt"), TableBytes({{"X", "9"}, {"Y", "8"}, {"Z", "7"}}));
}

// A score file that is a link to a file elsewhere: the write replaces the folder's own entry
// and never touches the file it pointed to. A table still keeps the old tail read through it.
struct LinkedFile : NamedCase {
    const char* File;
    QByteArray Old;
    void (*Write)();
    QByteArray Expected;
};

class LinkedScoreFile : public ScoreFileTest, public testing::WithParamInterface<LinkedFile> {};

TEST_P(LinkedScoreFile, IsReplacedAndItsTargetKept) {
    const LinkedFile& linked = GetParam();
    ASSERT_TRUE(QDir().mkdir("elsewhere"));
    WriteFile("elsewhere/target", linked.Old);
    ASSERT_TRUE(QFile::link("elsewhere/target", linked.File));
    linked.Write();
    EXPECT_EQ(ReadFile("elsewhere/target"), linked.Old);
    EXPECT_FALSE(QFileInfo(linked.File).isSymLink());
    EXPECT_EQ(ReadFile(linked.File), linked.Expected);
    EXPECT_EQ(QFileInfo(linked.File).permissions(), QFileInfo("elsewhere/target").permissions());
    QStringList expected{"elsewhere", linked.File};
    expected.sort();
    EXPECT_EQ(FilesHere(), expected);
}

TEST_F(HandOffFile, LinkToNothingIsReplacedByTheFolderOwnFile) {
    ASSERT_TRUE(QFile::link("missing/target", "www.txt"));
    WriteHandOff("8");
    EXPECT_FALSE(QFileInfo("www.txt").isSymLink());
    EXPECT_EQ(ReadFile("www.txt"), "8a");
    EXPECT_FALSE(QFile::exists("missing"));
}

const QByteArray LongOldTable =
    TableBytes({{"Bartłomiej", "300"}, {"Małgorzata", "200"}, {"Przemysław", "100"}});

const LinkedFile LinkedFiles[] = {
    {"HandOff", "www.txt", "123456789a", [] { WriteHandOff("17"); }, "17a"},
    {"HighScores", "High1.txt", LongOldTable,
     [] {
         WriteHighScores(Difficulty::Easy, Table({{"Al", "9"}, {"Bo", "8"}, {"Cy", "7"}}));
     },
     TableBytes({{"Al", "9"}, {"Bo", "8"}, {"Cy", "7"}}) +
         LongOldTable.sliced(TableBytes({{"Al", "9"}, {"Bo", "8"}, {"Cy", "7"}}).size())},
};

INSTANTIATE_TEST_SUITE_P(ScoreFiles, LinkedScoreFile, testing::ValuesIn(LinkedFiles), CaseName());

} // namespace
