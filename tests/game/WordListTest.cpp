#include "game/WordList.h"
#include "game/GameModel.h"

#include "NamedCase.h"
#include "ScratchFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A refused line as the test states it, in UTF-8: its number, why, the text shown and what it
// blames (the character, or the count of letters).
struct Refused {
    int Number;
    RefusedWhy Why;
    std::string Text, Offending;
    int Length;

    bool operator==(const Refused&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Refused& line) {
    return os << "line " << line.Number << " '" << line.Text << "' '" << line.Offending << "' "
              << line.Length;
}

struct ListCase : NamedCase {
    std::string Bytes;
    // The words each difficulty keeps, packed as the list keeps them.
    std::string Easy, Medium, Hard;
    std::vector<Refused> RefusedLines;
    int Repeated;
};

class WordListRule : public testing::TestWithParam<ListCase> {};

TEST_P(WordListRule, GivesTheWordsAndRefusesTheLines) {
    const ListCase& c = GetParam();
    std::vector<Refused> refused;
    const WordList list = ParseWordList(c.Bytes, [&refused](const RefusedLine& line) {
        refused.push_back({line.Number, line.Why, line.Text.toStdString(),
                           line.Offending.toStdString(), line.Length});
    });
    EXPECT_EQ(list.Words[0], c.Easy);
    EXPECT_EQ(list.Words[1], c.Medium);
    EXPECT_EQ(list.Words[2], c.Hard);
    EXPECT_EQ(refused, c.RefusedLines);
    EXPECT_EQ(list.Refused, static_cast<int>(c.RefusedLines.size()));
    EXPECT_EQ(list.Repeated, c.Repeated);
}

using enum RefusedWhy;

const ListCase ListCases[] = {
    {{"LengthsPickTheDifficulty"}, "pompa\nzabawa\nmonitor\n", "POMPA", "ZABAWA", "MONITOR", {}, 0},
    {{"SortedUpperCaseWhateverTheCase"}, "Radio\nPoMpA\nlampa", "LAMPAPOMPARADIO", "", "", {}, 0},
    {{"BlankAndCommentLinesSkipped"},
     "\n   \n# ż-ółw 123\n  #kot\npompa\n",
     "POMPA",
     "",
     "",
     {},
     0},
    {{"SpacesAroundAWordIgnored"}, "  pompa \t\n\tradio", "POMPARADIO", "", "", {}, 0},
    {{"WindowsLineEnds"}, "pompa\r\nradio\r\n\r\n", "POMPARADIO", "", "", {}, 0},
    {{"ByteOrderMark"}, "\xEF\xBB\xBFpompa\n", "POMPA", "", "", {}, 0},
    {{"ByteOrderMarkPastTheStartRefused"},
     "pompa\n\xEF\xBB\xBFradio\n",
     "POMPA",
     "",
     "",
     {{2, NotLetters, "\xEF\xBB\xBFradio", "\xEF\xBB\xBF", 0}},
     0},
    {{"RepeatedWordCountsOnce"}, "pompa\nPOMPA\n pompa \nradio", "POMPARADIO", "", "", {}, 2},
    {{"PolishLetterRefusedAsWritten"},
     "żółwik\npompa\n",
     "POMPA",
     "",
     "",
     {{1, NotLetters, "żółwik", "ż", 0}},
     0},
    {{"Windows1250ShownAsWritten"},
     "pompa\n\xBF\xF3\xB3w\xEAk\n",
     "POMPA",
     "",
     "",
     {{2, NotLetters, "żółwęk", "ż", 0}},
     0},
    {{"DigitHyphenAndInnerSpaceRefused"},
     "radio1\nab-cd\nab cd\n",
     "",
     "",
     "",
     {{1, NotLetters, "radio1", "1", 0},
      {2, NotLetters, "ab-cd", "-", 0},
      {3, NotLetters, "ab cd", " ", 0}},
     0},
    {{"LengthWithoutBoxesRefused"},
     "kot\n\n#x\nkolorowy\n",
     "",
     "",
     "",
     {{1, Length, "kot", "", 3}, {4, Length, "kolorowy", "", 8}},
     0},
    {{"LongLineShownCut"},
     std::string(100, 'a') + "\n",
     "",
     "",
     "",
     {{1, Length, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…", "", 100}},
     0},
    {{"NoWordsAtAll"}, "", "", "", "", {}, 0},
};

INSTANTIATE_TEST_SUITE_P(WordList, WordListRule, testing::ValuesIn(ListCases), CaseName());

// A file that is no list is refused before its words are read, and never waited on.
struct FileCase : NamedCase {
    void (*Make)(const char* path);
    WordFileProblem Problem;
};

void Write(const char* path, const QByteArray& bytes) {
    QFile file(QString::fromLatin1(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const FileCase FileCases[] = {
    {{"Good"}, [](const char* path) { Write(path, "pompa\n"); }, WordFileProblem::None},
    {{"Missing"}, [](const char*) {}, WordFileProblem::Missing},
    {{"Folder"},
     [](const char* path) { ASSERT_EQ(mkdir(path, 0700), 0); },
     WordFileProblem::Folder},
    {{"Fifo"},
     [](const char* path) { ASSERT_EQ(mkfifo(path, 0600), 0); },
     WordFileProblem::NotAFile},
    {{"Device"},
     [](const char* path) { ASSERT_EQ(symlink("/dev/zero", path), 0); },
     WordFileProblem::NotAFile},
    {{"TooLarge"},
     [](const char* path) {
         Write(path, "pompa\n");
         ASSERT_EQ(truncate(path, WordFileLimit + 1), 0);
     },
     WordFileProblem::TooLarge},
    {{"Binary"},
     [](const char* path) { Write(path, QByteArray("pompa\n\0radio\n", 13)); },
     WordFileProblem::Binary},
};

class WordFileRule : public testing::TestWithParam<FileCase> {};

TEST_P(WordFileRule, IsReadOrRefusedWhole) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.Entered());
    GetParam().Make("slowa.txt");
    const WordFile file = ReadWordFile(QStringLiteral("slowa.txt"));
    EXPECT_EQ(file.Problem, GetParam().Problem);
    EXPECT_EQ(file.Words.Words[0], GetParam().Problem == WordFileProblem::None ? "POMPA" : "");
}

INSTANTIATE_TEST_SUITE_P(WordFile, WordFileRule, testing::ValuesIn(FileCases), CaseName());

TEST(WordFile, UnreadableFileIsToldWithItsError) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads files without read permission";
    const ScratchFolder folder;
    ASSERT_TRUE(folder.Entered());
    Write("slowa.txt", "pompa\n");
    ASSERT_EQ(chmod("slowa.txt", 0), 0);
    const WordFile file = ReadWordFile(QStringLiteral("slowa.txt"));
    EXPECT_EQ(file.Problem, WordFileProblem::Unreadable);
    EXPECT_EQ(file.Error, EACCES);
}

// Twelve words over the letters A to E: typing those five letters solves any of them.
std::string TwelveEasyWords() {
    std::string bytes;
    std::string word = "abcde";
    for (int i = 0; i < FewestWordsToPlay; ++i) {
        bytes += word + "\n";
        std::next_permutation(word.begin(), word.end());
    }
    return bytes;
}

// A list plays where it gives a difficulty twelve words; the difficulty's own table plays
// elsewhere.
TEST(PlayedList, ADifficultyPlaysAListOfTwelveAndKeepsItsTableWithFewer) {
    std::string eleven = TwelveEasyWords();
    eleven.erase(eleven.rfind("\n", eleven.size() - 2) + 1);
    const AllGameWords fewer = PlayWordList(ParseWordList(eleven + "zabawa\n"));
    for (const GameWords& words : fewer)
        EXPECT_FALSE(words.IsPlayersList());
    EXPECT_EQ(fewer[0].Count(), WordsPerTable);
    EXPECT_EQ(fewer[0].Word(1), "SZNUR");

    const AllGameWords twelve = PlayWordList(ParseWordList(TwelveEasyWords()));
    EXPECT_TRUE(twelve[0].IsPlayersList());
    EXPECT_FALSE(twelve[1].IsPlayersList());
    EXPECT_EQ(twelve[0].Count(), FewestWordsToPlay);
    EXPECT_EQ(twelve[0].Word(1), "ABCDE");
    EXPECT_EQ(twelve[0].Word(12), "ACEDB");
    EXPECT_EQ(twelve[0].Word(13), "ABCDE"); // outside the list: the stand-in
    EXPECT_EQ(twelve[1].Word(26), "KLAMKA");
}

TEST(PlayedList, AGameIsPlayedOnTheList) {
    GameModel game(PlayWordList(ParseWordList(TwelveEasyWords()))[0]);
    game.Start();
    const std::string first(game.Word());
    GameOutcome outcome;
    for (QChar key : QStringLiteral("abcde"))
        outcome = game.Press(key);
    EXPECT_TRUE(outcome.Solved);
    EXPECT_EQ(outcome.SolvedWord, first);
    EXPECT_EQ(outcome.Points, 5);
    EXPECT_NE(game.Word(), first);
}

} // namespace
