/*
 * Tests of what keys typed at the game window do to the boxes, points, scaffold and level. Each
 * row of the table opens a game, restarts it with a chosen word, types its keys and compares the
 * whole result, so it also shows what must stay unchanged. A separate test types one letter before
 * and after the board is cleared.
 */
#include "GameSupport.h"

#include "game/GameWindow.h"
#include "toolkit/Controls.h"

#include <QTest>

namespace {

// A fresh board of one word, the keys typed at the game window, and what the board shows then.
struct KeyCase : NamedCase {
    Difficulty GameDifficulty;
    // Counted from 1 within the difficulty's own words: 6 is SZAFA in Easy, 1 is ZABAWA in Medium.
    int Word;
    QString Keys;
    // Needs one entry for each box, empty ones included, because the list is compared whole with
    // BoxTexts.
    QStringList Boxes;
    int Points;
    // Compared with ShownPieces, so 2 means exactly the first two pieces of the order; a gap gives
    // -1 and fails.
    int Pieces;
    // Rows that complete no word leave this out; those that do give "2".
    QString LevelText = "1";
};

class KeyPress : public ProgramFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyPress, FillsScoresAndMissesAsTheWordSays) {
    const KeyCase& c = GetParam();
    TGameWindow* game = OpenGame(c.GameDifficulty);
    // Replaces the word drawn at start-up, so it must come after the game is opened and before any
    // key.
    StartWithWord(game, c.Word);
    Type(game, c.Keys);
    EXPECT_EQ(BoxTexts(game), c.Boxes);
    EXPECT_EQ(PointsLabel(game)->text(), QString::number(c.Points));
    EXPECT_EQ(ShownPieces(game), c.Pieces);
    EXPECT_EQ(LevelLabel(game)->text(), c.LevelText);
    // Neither a completed word nor a few misses may close the window; no row reaches the eleven
    // pieces of a full scaffold.
    EXPECT_TRUE(game->isVisible());
}

// Points count boxes, not keys. In Easy word 3, the keys qpxo miss twice, fill two boxes with P
// and one with O: 3 points, 2 pieces. A row that completes its word expects empty boxes, since the
// next word has begun: SZFA earns 1 + 1 + 1 + 2 = 5 for SZAFA.
const KeyCase KeyCases[] = {
    {"LowerCaseLetterFillsEveryBoxOfItAndScoresEach",
     Difficulty::Easy,
     3,
     "p",
     {"P", "", "", "P", ""},
     2,
     0},
    {"SameLetterInTheOtherCaseEarnsNothingAndIsNoMiss",
     Difficulty::Easy,
     3,
     "pP",
     {"P", "", "", "P", ""},
     2,
     0},
    {"BothCasesOfALetterFillTheSameBox", Difficulty::Easy, 1, "uU", {"", "", "", "U", ""}, 1, 0},
    {"CapitalLetterFillsItsBox", Difficulty::Easy, 1, "Z", {"", "Z", "", "", ""}, 1, 0},
    {"WrongLetterIsAMissInEitherCase", Difficulty::Easy, 1, "Tt", {"", "", "", "", ""}, 0, 2},
    {"ShownLetterPressedAgainEarnsNothing", Difficulty::Easy, 2, "DD", {"", "", "D", "", ""}, 1, 0},
    {"LetterInTwoBoxesEarnsTwoPointsOnce",
     Difficulty::Medium,
     2,
     "AA",
     {"", "", "", "A", "", "A"},
     2,
     0},
    {"EachLetterOfTapetaFindsOnlyItsBoxes",
     Difficulty::Medium,
     9,
     "ETP",
     {"T", "", "P", "E", "T", ""},
     4,
     0},
    {"LetterInTheMiddleOfFiranaFillsOneBox",
     Difficulty::Medium,
     12,
     "R",
     {"", "", "R", "", "", ""},
     1,
     0},
    {"RepeatedLetterOfSrebroFillsBoth",
     Difficulty::Medium,
     18,
     "R",
     {"", "R", "", "", "R", ""},
     2,
     0},
    {"LastBoxOfStronaIsReached", Difficulty::Medium, 24, "OA", {"", "", "", "O", "", "A"}, 2, 0},
    {"SeventhBoxOfAHardWordIsReached",
     Difficulty::Hard,
     18,
     "L",
     {"", "L", "", "", "", "", "L"},
     2,
     0},
    {"LettersInNoWordAreAlwaysMisses",
     Difficulty::Hard,
     1,
     "QVXqvx",
     {"", "", "", "", "", "", ""},
     0,
     6},
    {"JIsAMissInAnEasyWord", Difficulty::Easy, 10, "jJ", {"", "", "", "", ""}, 0, 2},
    {"MissesAndHitsMixWithoutLosingEither",
     Difficulty::Easy,
     3,
     "qpxo",
     {"P", "O", "", "P", ""},
     3,
     2},
    {"DigitsBlankAndControlKeysDoNothing",
     Difficulty::Easy,
     3,
     "13 \r\b\x1b\t.,-",
     {"", "", "", "", ""},
     0,
     0},
    {"PolishLettersDoNothing", Difficulty::Easy, 3, "ĄąĆćĘęÓóśŻż", {"", "", "", "", ""}, 0, 0},
    // Ł and ł carry the low bytes of A and B, both letters of ZABAWA.
    {"PolishLettersSharingALatinLowByteDoNothing",
     Difficulty::Medium,
     1,
     "ŁłŃńŚŹź",
     {"", "", "", "", "", ""},
     0,
     0},
    {"LettersAboveLatinOneDoNothing", Difficulty::Medium, 1, "Ωж€", {"", "", "", "", "", ""}, 0, 0},
    // The completing key is judged against SZAFA only, not against the word drawn next.
    {"KeyThatCompletesAWordLeavesTheNextWordUntouched",
     Difficulty::Easy,
     6,
     "SZFA",
     {"", "", "", "", ""},
     5,
     0,
     "2"},
    {"WholeWordByKeysEarnsOnePointPerBox",
     Difficulty::Hard,
     9,
     "maszyn",
     {"", "", "", "", "", "", ""},
     7,
     0,
     "2"},
};

INSTANTIATE_TEST_SUITE_P(Game, KeyPress, testing::ValuesIn(KeyCases), CaseName());

using KeyHandler = ProgramFixture;

// The board tells whether a letter still scores, so a cleared board scores it again.
TEST_F(KeyHandler, LetterScoresAgainAfterActivationClearedTheBoard) {
    TGameWindow* game = OpenGame(Difficulty::Easy);
    StartWithWord(game, 3);
    Type(game, "p");
    // Opens the guess dialog, so that the click on the game window below activates it again.
    Click(ButtonOf(game, "knowTheWordButton"));
    QTest::mouseClick(game, Qt::LeftButton, {}, QPoint(5, 200));
    // Were P still shown, the second press would earn nothing, so the test stops here if the board
    // is not empty.
    ASSERT_EQ(BoxTexts(game), (QStringList{"", "", "", "", ""}));
    Type(game, "p");
    // P stands in boxes 1 and 4 of this word: 2 points before the clearing and 2 after it.
    EXPECT_EQ(PointsOf(game), 4);
}

} // namespace
