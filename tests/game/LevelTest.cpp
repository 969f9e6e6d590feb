#include "GameSupport.h"

#include "game/GameWindow.h"
#include "game/WordDraw.h"
#include "game/WordTable.h"
#include "toolkit/Controls.h"
#include "toolkit/Runtime.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <string>

namespace {

using Completion = EachDifficulty;

TEST_P(Completion, BoardShortOfOneLetterOrInLowerCaseChangesNothing) {
    TGameWindow* game = OpenGame(GetParam());
    const std::string_view word = game->CurrentWordText();
    const QStringList letters = LettersInBoxOrder(word);
    for (int spoilt = 1; spoilt <= game->BoxCount(); ++spoilt)
        for (const QString& spoiltText : {QString(), letters[spoilt - 1].toLower()}) {
            QStringList shown = letters;
            shown[spoilt - 1] = spoiltText;
            ShowInBoxes(game, shown);
            const QStringList before = BoxTexts(game);
            // Any letter of the word but the spoilt box's checks the board once more.
            const QString& other =
                *std::find_if(letters.begin(), letters.end(),
                              [&](const QString& letter) { return letter != letters[spoilt - 1]; });
            Type(game, other.toLower());
            ASSERT_EQ(BoxTexts(game), before) << spoilt;
            ASSERT_EQ(LevelLabel(game)->text(), "1");
            ASSERT_EQ(game->CurrentWordText(), word);
        }
}

// Level "9" rises to "10" quietly; only the word of level "10" brings the congratulations, and
// the game window stays with a fresh word at level "10".
TEST_P(Completion, EachSolvedWordRaisesTheLevelUpToTenAndCongratulatesOnTen) {
    const ExpectedWindows windows = WindowsOf(GetParam());
    TGameWindow* game = OpenGame(GetParam());
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        PlaceLevel(game, level);
        const std::string before = WordOnBoard(game);
        Type(game, "q");
        SolveByKeys(game);
        EXPECT_EQ(LevelLabel(game)->text(), QString::number(std::min(level + 1, 10)));
        EXPECT_EQ(windows.Congratulations->isVisible(), level == 10);
        EXPECT_TRUE(game->isVisible());
        EXPECT_EQ(BoxTexts(game).join(""), "");
        EXPECT_EQ(ShownPieces(game), 0);
        EXPECT_NE(WordOnBoard(game), before);
    }
}

// Ten words solved in a row: no word comes twice.
TEST_P(Completion, WholeGameOfTenWordsNeverRepeatsAWord) {
    const ExpectedWindows windows = WindowsOf(GetParam());
    TGameWindow* game = OpenGame(GetParam());
    std::set<std::string> seen = {WordOnBoard(game)};
    for (int solved = 1; solved <= 10; ++solved) {
        ASSERT_FALSE(windows.Congratulations->isVisible()) << solved;
        SolveByKeys(game);
        EXPECT_TRUE(seen.insert(WordOnBoard(game)).second) << "word " << WordOnBoard(game);
    }
    EXPECT_TRUE(windows.Congratulations->isVisible());
    EXPECT_EQ(LevelLabel(game)->text(), "10");
    EXPECT_EQ(PointsOf(game), 10 * game->BoxCount());
}

// Every word of the table can be played to its end on its board: each letter, pressed once,
// fills its boxes and scores each box once, and the full board completes the word.
TEST_P(Completion, EveryWordOfTheTableIsSolvedByItsLettersOnce) {
    TGameWindow* game = OpenGame(GetParam());
    for (int number = 1; number <= WordsPerTable; ++number) {
        StartWithWord(game, number);
        const std::string word = WordOnBoard(game);
        ASSERT_EQ(static_cast<int>(word.size()), game->BoxCount()) << word;
        PlaceLevel(game, 1);
        SolveByKeys(game);
        EXPECT_EQ(PointsOf(game), game->BoxCount()) << word;
        EXPECT_EQ(LevelLabel(game)->text(), "2") << word;
        EXPECT_EQ(ShownPieces(game), 0) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Game, Completion, testing::ValuesIn(AllDifficulties), CaseName());

using NextWord = ProgramFixture;

// Every draw takes its seed from the clock at that moment, not from start-up: the same game
// reaches other words at other times.
TEST_F(NextWord, IsDrawnFromTheGeneratorSeededWithTheClockBeforeTheDraw) {
    TGameWindow* game = OpenGame(Difficulty::Medium);
    ASSERT_EQ(WordOnBoard(game), "SZPARA"); // word 2
    const struct {
        std::time_t Later;
        const char* Word;
    } draws[] = {
        {FixedTime + 1, "KACZOR"}, {FixedTime + 3600, "STRONA"}, {FixedTime + 86400 * 3, "SREBRO"}};
    for (const auto& draw : draws) {
        Runtime::SetClockForTesting([&draw] { return draw.Later; });
        SolveByKeys(game);
        EXPECT_EQ(WordOnBoard(game), draw.Word) << draw.Later;
    }
}

TEST_F(NextWord, WindowsCreatedInOneSecondStartWithTheSameWordFromTheClock) {
    for (Difficulty difficulty : AllDifficulties)
        EXPECT_EQ(WindowsOf(difficulty).Game->CurrentWordText(), WordOf(difficulty, 2))
            << NameOf(difficulty);
}

// One draw from a list of used words: which number it gives and the list it leaves.
struct DrawCase : NamedCase {
    std::time_t Clock;
    int FirstGenerated; // -1: the C run-time generator, seeded with the clock
    UsedWordList Before;
    int Drawn;
    UsedWordList After;
};

// The draws fix the clock and the generator; whatever a draw does, the next test gets them back.
class FixedRuntime : public testing::Test {
protected:
    void TearDown() override {
        Runtime::SetClockForTesting({});
        Runtime::SetGeneratorForTesting({});
    }
};

class WordDraw : public FixedRuntime, public testing::WithParamInterface<DrawCase> {};

TEST_P(WordDraw, GivesTheFirstFreeNumberAndRecordsIt) {
    const DrawCase& c = GetParam();
    Runtime::SetClockForTesting([&c] { return c.Clock; });
    int next = c.FirstGenerated;
    if (next >= 0)
        Runtime::SetGeneratorForTesting([&next] { return next++; });
    UsedWordList used = c.Before;
    EXPECT_EQ(DrawNextWord(used), c.Drawn);
    EXPECT_EQ(used.Numbers, c.After.Numbers);
    EXPECT_EQ(used.Count, c.After.Count);
}

constexpr std::time_t Clock = 1700000000;

const DrawCase DrawCases[] = {
    {"FirstOfTheClock", Clock, -1, {}, 2, {{2}, 1}},
    {"OtherSecondOtherWord", Clock + 1, -1, {}, 21, {{21}, 1}},
    {"SkipsTheUsedFirstChoice", Clock, -1, {{2}, 1}, 1, {{2, 1}, 2}},
    {"SkipsEveryUsedChoice", Clock, -1, {{2, 1, 21}, 3}, 9, {{2, 1, 21, 9}, 4}},
    {"FillsTheLastSlot",
     Clock,
     -1,
     {{2, 1, 21, 9, 5, 22, 19, 11, 10, 24}, 10},
     15,
     {{2, 1, 21, 9, 5, 22, 19, 11, 10, 24, 15}, 11}},
    // A full list still keeps the draw clear of all eleven, and only then starts afresh.
    {"FullListStartsAfreshAfterAvoidingAllEleven",
     Clock,
     0,
     {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11},
     12,
     {{12}, 1}},
    {"GeneratedNumberWrapsAtTwentySix", Clock, 26, {}, 1, {{1}, 1}},
    {"CountOutsideTheSlotsStartsAfresh", Clock, 4, {{1, 2}, -3}, 5, {{5}, 1}},
};

INSTANTIATE_TEST_SUITE_P(Game, WordDraw, testing::ValuesIn(DrawCases), CaseName());

// Twenty-six draws in one second: each avoids the numbers its list holds, and the list never
// holds a number twice.
using WordDrawOverManyGames = FixedRuntime;

TEST_F(WordDrawOverManyGames, KeepsTheSlotsDistinct) {
    Runtime::SetClockForTesting([] { return Clock; });
    UsedWordList used;
    for (int drawn = 1; drawn <= 26; ++drawn) {
        const UsedWordList before = used;
        const int number = DrawNextWord(used);
        ASSERT_EQ(std::count(before.Numbers.begin(), before.Numbers.end(), number), 0) << drawn;
        ASSERT_GE(used.Count, 1);
        ASSERT_LE(used.Count, UsedWordList::Slots);
        const std::set<int> held(used.Numbers.begin(), used.Numbers.begin() + used.Count);
        ASSERT_EQ(held.size(), static_cast<size_t>(used.Count)) << drawn;
    }
}

} // namespace
