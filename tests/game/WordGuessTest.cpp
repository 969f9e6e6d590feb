/*
 * Plays the guess of a whole word through the real controls: a button of the game window opens the
 * dialog, keys fill its edit, and OK has the text judged against the word then on the board. A
 * right guess completes the word and moves the game on; a wrong one brings a message and leaves
 * points, level and word as they were. The tests read the outcome from the labels and boxes and
 * from Messages and Announced, which collect what the program said. Where something must happen
 * between opening and OK, a test takes the steps one by one instead of calling Guess.
 */
#include "GameSupport.h"

#include "game/GameWindow.h"
#include "game/Spoken.h"
#include "game/WordGuessDialog.h"
#include "game/WordTable.h"
#include "toolkit/Controls.h"

#include <QTest>

namespace {

const QString Right = "Bardzo dobrze! Odgadłeś hasło";
const QString Wrong = "Niestety. To nie jest poprawne hasło";

// Opens the dialog beside the game window, types the guess and clicks OK.
void Guess(const ExpectedWindows& windows, const QString& text) {
    Click(ButtonOf(windows.Game, "knowTheWordButton"));
    // Keys add to what the edit already holds, so a second guess is typed correctly only because
    // OK emptied the edit after the first.
    QTest::keyClicks(Control<TEdit>(windows.Guess, "wordEdit"), text);
    Click(Control<TImage>(windows.Guess, "okButton"));
}

// Takes each byte as a Latin-1 letter, which is right for words of A to Z but not for Polish
// letters packed in Windows-1250. The result is lower case because the dialog accepts nothing
// else, and it is a copy, so it outlives a change of word.
QString LowerWord(TGameWindow* game) {
    const std::string_view word = game->CurrentWordText();
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())).toLower();
}

// Which boxes show their letter before the guess ('x') and the points the guess adds.
struct PointCase : NamedCase {
    Difficulty GameDifficulty;
    // Needs a character for each box of the game, five, six or seven, because the test indexes it
    // by box number without checking its length.
    const char* Shown;
    int Gain;
};

// Takes its parameter through WithParamInterface because TestWithParam would bring in a second
// testing::Test beside the fixture's own.
class WholeWordPoints : public ProgramFixture, public testing::WithParamInterface<PointCase> {};

// A guess earns a point for each empty box among the first five. With "_x_x_" that is 5 - 2 = 3;
// with "_____xx" the two shown letters lie past the fifth box, so it is still 5.
TEST_P(WholeWordPoints, CountOnlyTheEmptyBoxesAmongTheFirstFive) {
    const PointCase& c = GetParam();
    const ExpectedWindows windows = WindowsOf(c.GameDifficulty);
    TGameWindow* game = OpenGame(c.GameDifficulty);
    const QStringList letters = LettersInBoxOrder(game->CurrentWordText());
    QStringList shown;
    for (int number = 1; number <= game->BoxCount(); ++number)
        shown << (c.Shown[number - 1] == 'x' ? letters[number - 1] : QString());
    ShowInBoxes(game, shown);
    // Kept before the guess, because afterwards the board already has the next word.
    const std::string word = WordOnBoard(game);

    Guess(windows, LowerWord(game));

    // The label equals the gain alone, so letters put on the board by ShowInBoxes must not score.
    EXPECT_EQ(PointsLabel(game)->text(), QString::number(c.Gain));
    // Completed through the ordinary path: next level, next word, empty board.
    EXPECT_EQ(LevelLabel(game)->text(), "2");
    EXPECT_NE(WordOnBoard(game), word);
    EXPECT_EQ(BoxTexts(game).join(""), "");
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, Right);
    // Exactly one sentence: the boxes filled by the guess are not told letter by letter.
    EXPECT_EQ(Announced, QStringList{SolvedPhrase(word, c.Gain, 2)});
    EXPECT_FALSE(windows.Guess->isVisible());
    EXPECT_TRUE(Control<TEdit>(windows.Guess, "wordEdit")->text().isEmpty());
    EXPECT_EQ(Application->ActiveForm(), game);
}

const PointCase PointCases[] = {
    {"EasyEmptyBoardEarnsFive", Difficulty::Easy, "_____", 5},
    {"MediumEmptyBoardEarnsFiveNotSix", Difficulty::Medium, "______", 5},
    {"HardEmptyBoardEarnsFiveNotSeven", Difficulty::Hard, "_______", 5},
    {"EasyTwoShownEarnsThree", Difficulty::Easy, "_x_x_", 3},
    {"MediumFirstFiveShownEarnsNothing", Difficulty::Medium, "xxxxx_", 0},
    {"HardFirstFiveShownEarnsNothing", Difficulty::Hard, "xxxxx__", 0},
    {"HardLastTwoShownStillEarnsFive", Difficulty::Hard, "_____xx", 5},
};

INSTANTIATE_TEST_SUITE_P(Game, WholeWordPoints, testing::ValuesIn(PointCases), CaseName());

struct Refusal : NamedCase {
    QString Text;
};

class WholeWordRefusal : public ProgramFixture, public testing::WithParamInterface<Refusal> {};

// Only the word in lower case, exactly, is right; a refusal costs nothing and adds no piece.
TEST_P(WholeWordRefusal, LeavesPointsLevelWordAndScaffoldAlone) {
    const ExpectedWindows windows = WindowsOf(Difficulty::Easy);
    TGameWindow* game = OpenGame(Difficulty::Easy);
    StartWithWord(game, 1); // SZNUR
    // z is in SZNUR and q is not, so each refusal starts from one point, which must survive it.
    Type(game, "zq");
    // The second attempt shows that a refusal leaves the dialog ready for use. Messages is not
    // emptied in between, so its size must equal the number of the attempt.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        Guess(windows, GetParam().Text);
        ASSERT_EQ(Messages.size(), static_cast<size_t>(attempt));
        EXPECT_EQ(Messages.back().Text, Wrong);
        EXPECT_EQ(PointsOf(game), 1);
        EXPECT_EQ(LevelLabel(game)->text(), "1");
        EXPECT_EQ(WordOnBoard(game), "SZNUR");
        EXPECT_FALSE(windows.Guess->isVisible());
        EXPECT_TRUE(Control<TEdit>(windows.Guess, "wordEdit")->text().isEmpty());
        // Hiding the dialog hands activation back to the game window, which clears its board.
        EXPECT_EQ(Application->ActiveForm(), game);
        EXPECT_EQ(BoxTexts(game).join(""), "");
        EXPECT_EQ(ShownPieces(game), 0);
    }
}

// Most differ from "sznur" by a single slip. Spaces are not trimmed, and an empty guess gets the
// same message as a wrong word.
const Refusal Refusals[] = {
    {"Capitals", "SZNUR"},
    {"CapitalFirst", "Sznur"},
    {"CapitalLast", "sznuR"},
    {"SpaceBefore", " sznur"},
    {"SpaceAfter", "sznur "},
    {"SpaceInside", "sz nur"},
    {"Empty", ""},
    {"TooShort", "sznu"},
    {"TooLong", "sznurr"},
    {"OtherWord", "radio"},
};

INSTANTIATE_TEST_SUITE_P(Game, WholeWordRefusal, testing::ValuesIn(Refusals), CaseName());

using WholeWordDialog = ProgramFixture;

// The text is judged when OK is clicked, not when the dialog opens. Solving by keys moves the game
// to its next word, so the old word, right when typed, is now refused.
TEST_F(WholeWordDialog, WordCompletedByKeysUnderAnOpenDialogIsNoLongerAccepted) {
    const ExpectedWindows windows = WindowsOf(Difficulty::Medium);
    TGameWindow* game = OpenGame(Difficulty::Medium);
    const QString old = LowerWord(game);
    Click(ButtonOf(game, "knowTheWordButton"));
    QTest::keyClicks(Control<TEdit>(windows.Guess, "wordEdit"), old);
    SolveByKeys(game);
    ASSERT_EQ(LevelLabel(game)->text(), "2");
    // Read after the keys have scored, so the later check shows that OK itself adds nothing.
    const int points = PointsOf(game);

    Click(Control<TImage>(windows.Guess, "okButton"));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, Wrong);
    EXPECT_EQ(PointsOf(game), points);
    EXPECT_EQ(LevelLabel(game)->text(), "2");
}

TEST_F(WholeWordDialog, OpensBesideTheGameWhichStaysUsable) {
    const ExpectedWindows windows = WindowsOf(Difficulty::Hard);
    TGameWindow* game = OpenGame(Difficulty::Hard);
    Click(ButtonOf(game, "knowTheWordButton"));
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{game, windows.Guess}));
    EXPECT_EQ(Application->ActiveForm(), windows.Guess);
    EXPECT_EQ(windows.Guess->focusWidget(), Control<TEdit>(windows.Guess, "wordEdit"));
    // The miss adds its piece although the dialog is the active form, so the open dialog does not
    // block the game.
    Type(game, "q");
    EXPECT_EQ(ShownPieces(game), 1);
}

// On the tenth level the congratulations come first, then the praise.
TEST_F(WholeWordDialog, RightWordOnTheTenthLevelCongratulatesBeforeThePraise) {
    const ExpectedWindows windows = WindowsOf(Difficulty::Easy);
    TGameWindow* game = OpenGame(Difficulty::Easy);
    PlaceLevel(game, 10);
    bool congratulatedFirst = false;
    Application->SetMessageSink([&](TMessageKind, const QString& text) {
        // Assigned anew at each message, so the last one decides: it must be the praise, arriving
        // while the congratulations are already visible.
        congratulatedFirst = text == Right && windows.Congratulations->isVisible();
    });
    Guess(windows, LowerWord(game));
    EXPECT_TRUE(congratulatedFirst);
    // Ten is the last level: the right word does not raise it to 11.
    EXPECT_EQ(LevelLabel(game)->text(), "10");
    EXPECT_TRUE(game->isVisible());
}

TEST_F(WholeWordDialog, AnulujClearsTheTextButTheCloseBoxKeepsIt) {
    const ExpectedWindows windows = WindowsOf(Difficulty::Easy);
    TGameWindow* game = OpenGame(Difficulty::Easy);
    Click(ButtonOf(game, "knowTheWordButton"));
    QTest::keyClicks(Control<TEdit>(windows.Guess, "wordEdit"), "kot");
    // Closing only hides the dialog, so "kot" is there when it opens again; the cancel button then
    // clears it. Neither way counts as a guess, hence no message.
    windows.Guess->close();
    EXPECT_FALSE(windows.Guess->isVisible());
    Click(ButtonOf(game, "knowTheWordButton"));
    EXPECT_EQ(Control<TEdit>(windows.Guess, "wordEdit")->text(), "kot");
    Click(Control<TImage>(windows.Guess, "cancelButton"));
    EXPECT_FALSE(windows.Guess->isVisible());
    EXPECT_TRUE(Control<TEdit>(windows.Guess, "wordEdit")->text().isEmpty());
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Application->ActiveForm(), game);
}

TEST_F(WholeWordDialog, MediumAndHardTakeSevenCharactersEasyAnyNumber) {
    const std::pair<Difficulty, int> limits[] = {
        {Difficulty::Easy, 20}, {Difficulty::Medium, 7}, {Difficulty::Hard, 7}};
    for (const auto& [difficulty, kept] : limits) {
        TEdit* edit = Control<TEdit>(WindowsOf(difficulty).Guess, "wordEdit");
        // Starts from an empty edit, so the size checked below counts only the twenty letters
        // typed here. Easy keeps all twenty, the others the first seven places' worth.
        edit->clear();
        QTest::keyClicks(edit, "abcdefghijklmnopqrst");
        EXPECT_EQ(edit->text().size(), kept) << NameOf(difficulty);
    }
}

} // namespace
