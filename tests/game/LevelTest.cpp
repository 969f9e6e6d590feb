#include "GameSupport.h"

#include "game/GameForm.h"
#include "game/WordTable.h"
#include "toolkit/Controls.h"
#include "toolkit/Runtime.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// The number the C run-time generator, seeded with these seconds, gives first outside `used`.
int FirstFreeDraw(std::time_t seconds, const std::array<int, 11>& used) {
    std::srand(static_cast<unsigned>(seconds));
    for (;;) {
        const int number = std::rand() % WordsPerTable + 1;
        if (std::find(used.begin(), used.end(), number) == used.end())
            return number;
    }
}

using Completion = EachDifficulty;

TEST_P(Completion, BoardShortOfOneLetterOrInLowerCaseChangesNothing) {
    TGameForm* game = OpenGame(GetParam());
    const std::string_view word = game->CurrentWordText();
    const QStringList letters = LettersInBoxOrder(word);
    for (int spoilt = 1; spoilt <= game->BoxCount(); ++spoilt)
        for (const QString& spoiltText : {QString(), letters[spoilt - 1].toLower()}) {
            for (int number = 1; number <= game->BoxCount(); ++number)
                game->Box(number)->setText(number == spoilt ? spoiltText : letters[number - 1]);
            const QStringList before = BoxTexts(game);
            game->CheckWordComplete(letters);
            ASSERT_EQ(BoxTexts(game), before) << spoilt;
            ASSERT_EQ(game->Label8->text(), "1");
            ASSERT_EQ(game->UsedCount, 1);
        }
}

// Level "9" rises to "10" quietly; only the word of level "10" brings the congratulations, and
// the game window stays with a fresh word at level "10".
TEST_P(Completion, EachSolvedWordRaisesTheLevelUpToTenAndCongratulatesOnTen) {
    const DifficultyWindows windows = WindowsOf(GetParam());
    TGameForm* game = OpenGame(GetParam());
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        game->Label8->setText(QString::number(level));
        const int before = game->CurrentWord;
        Type(game, "q");
        SolveByKeys(game);
        EXPECT_EQ(game->Label8->text(), QString::number(std::min(level + 1, 10)));
        EXPECT_EQ(windows.Congratulations->isVisible(), level == 10);
        EXPECT_TRUE(game->isVisible());
        EXPECT_EQ(BoxTexts(game).join(""), "");
        EXPECT_EQ(ShownPieces(game), 0);
        EXPECT_NE(game->CurrentWord, before);
    }
}

// Ten words solved in a row: no number comes twice, and the eleven slots end exactly full.
TEST_P(Completion, WholeGameOfTenWordsNeverRepeatsAWord) {
    const DifficultyWindows windows = WindowsOf(GetParam());
    TGameForm* game = OpenGame(GetParam());
    std::set<int> seen = {game->CurrentWord};
    for (int solved = 1; solved <= 10; ++solved) {
        ASSERT_FALSE(windows.Congratulations->isVisible()) << solved;
        SolveByKeys(game);
        EXPECT_TRUE(seen.insert(game->CurrentWord).second) << "word " << game->CurrentWord;
    }
    EXPECT_TRUE(windows.Congratulations->isVisible());
    EXPECT_EQ(game->Label8->text(), "10");
    EXPECT_EQ(game->Points, 10 * game->BoxCount());
    EXPECT_EQ(game->UsedCount, 11);
    EXPECT_EQ(std::set<int>(game->UsedWords.begin(), game->UsedWords.end()), seen);
}

INSTANTIATE_TEST_SUITE_P(Game, Completion, testing::ValuesIn(AllDifficulties), DifficultyName);

using NextWord = ProgramFixture;

// Every draw takes its seed from the clock at that moment, not from start-up.
TEST_F(NextWord, IsDrawnFromTheGeneratorSeededWithTheClockBeforeTheDraw) {
    TGameForm* game = OpenGame(Difficulty::Medium);
    for (std::time_t later : {FixedTime + 1, FixedTime + 3600, FixedTime + 86400 * 3}) {
        Runtime::SetClockForTesting([later] { return later; });
        const auto used = game->UsedWords;
        SolveByKeys(game);
        EXPECT_EQ(game->CurrentWord, FirstFreeDraw(later, used)) << later;
    }
}

TEST_F(NextWord, WindowsCreatedInOneSecondStartWithTheSameWordFromTheClock) {
    const std::array<int, 11> none{};
    const int expected = FirstFreeDraw(FixedTime, none);
    for (Difficulty difficulty : AllDifficulties) {
        TGameForm* game = WindowsOf(difficulty).Game;
        EXPECT_EQ(game->CurrentWord, expected);
        EXPECT_EQ(game->UsedWords[0], expected);
        EXPECT_EQ(game->UsedCount, 1);
        EXPECT_EQ(std::count(game->UsedWords.begin(), game->UsedWords.end(), 0), 10);
    }
}

// With all eleven slots filled the draw still avoids them all, and only then the list starts
// afresh with the new number; nothing lands outside the slots.
TEST_F(NextWord, FullListStartsAfreshWithTheNewNumberAfterAvoidingAllEleven) {
    TGameForm* game = OpenGame(Difficulty::Hard);
    game->UsedWords = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    game->UsedCount = 11;
    game->CurrentWord = 11;
    int next = 0;
    Runtime::SetGeneratorForTesting([&next] { return next++; }); // draws 1, 2, 3, ...
    SolveByKeys(game);
    EXPECT_EQ(game->CurrentWord, 12);
    EXPECT_EQ(game->UsedCount, 1);
    EXPECT_EQ(game->UsedWords, (std::array<int, 11>{12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    next = 11; // 12 again, now the only number held
    SolveByKeys(game);
    EXPECT_EQ(game->CurrentWord, 13);
    EXPECT_EQ(game->UsedCount, 2);
    EXPECT_EQ(game->UsedWords[1], 13);
}

// Twenty-six words solved in one window: the draws never repeat a number its slots hold.
TEST_F(NextWord, ManyGamesInOneWindowKeepTheSlotsDistinct) {
    TGameForm* game = OpenGame(Difficulty::Easy);
    for (int solved = 1; solved <= 26; ++solved) {
        const auto used = game->UsedWords;
        SolveByKeys(game);
        ASSERT_EQ(std::count(used.begin(), used.end(), game->CurrentWord), 0) << solved;
        ASSERT_GE(game->UsedCount, 1);
        ASSERT_LE(game->UsedCount, 11);
        std::set<int> held;
        for (int slot = 0; slot < game->UsedCount; ++slot)
            held.insert(game->UsedWords[slot]);
        ASSERT_EQ(held.size(), static_cast<size_t>(game->UsedCount)) << solved;
    }
}

} // namespace
