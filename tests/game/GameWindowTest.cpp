#include "GameSupport.h"

#include "app/DifficultyWindow.h"
#include "app/MainMenu.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "game/LostWindow.h"
#include "game/WordGuessDialog.h"
#include "game/WordTable.h"
#include "toolkit/Controls.h"

#include <QFile>
#include <QTest>

#include <functional>

namespace {

// A file that cannot be opened gives a text of its own, so a failed comparison tells a missing
// file from an empty one.
QByteArray FileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

using GameWindow = EachDifficulty;

TEST_P(GameWindow, StartsAtLevelOneWithNoPointsAnEmptyBoardAndNoScaffold) {
    // No game is opened first: the window is read as the program created it.
    TGameWindow* game = WindowsOf(GetParam()).Game;
    EXPECT_EQ(LevelLabel(game)->text(), "1");
    EXPECT_EQ(PointsLabel(game)->text(), "0");
    EXPECT_FALSE(ExitsToDifficulty(game));
    EXPECT_EQ(BoxTexts(game).join(""), "");
    EXPECT_EQ(ShownPieces(game), 0);
}

TEST_P(GameWindow, BoxesAndFrameFollowTheDifficulty) {
    struct Expected {
        std::vector<int> BoxLeft;
        bool LastBoxReadOnly;
        bool Maximize;
        QString Caption;
    };
    // Rows stand in DifficultyIndex order, and the length of BoxLeft is also the expected number
    // of boxes: 5, 6 and 7. Boxes are 24 wide and stand edge to edge, as 208 + 24 = 232, except
    // Hard's last, which starts at 328, one pixel past 303 + 24.
    const Expected expected[] = {
        {{208, 232, 256, 280, 304}, true, false, "Nowa Gra << Łatwy >>"},
        {{197, 221, 245, 269, 293, 317}, true, false, "Nowa gra << Średni >>"},
        {{183, 207, 231, 255, 279, 303, 328}, false, true, "Nowa gra << Trudny >>"},
    };
    const Expected& row = expected[DifficultyIndex(GetParam())];
    TGameWindow* game = WindowsOf(GetParam()).Game;
    EXPECT_EQ(game->Caption(), row.Caption);
    EXPECT_EQ(game->size(), QSize(531, 336));
    EXPECT_EQ(game->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), row.Maximize);
    EXPECT_TRUE(game->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Stops the test on a wrong count, since the loop indexes BoxLeft by box number and could read
    // past its end.
    ASSERT_EQ(game->BoxCount(), static_cast<int>(row.BoxLeft.size()));
    for (int number = 1; number <= game->BoxCount(); ++number) {
        TEdit* box = game->Box(number);
        EXPECT_EQ(box->objectName(), QString("box%1").arg(number));
        EXPECT_EQ(box->geometry(), QRect(row.BoxLeft[number - 1], 56, 24, 28));
        EXPECT_FALSE(box->isEnabled());
        // Every box before the last must be read-only and the last follows the row, so Hard's box
        // 7 alone may be writable; being disabled, it still takes no typing.
        EXPECT_EQ(box->isReadOnly(), number < game->BoxCount() || row.LastBoxReadOnly);
        EXPECT_TRUE(box->font().bold());
    }
    const std::pair<QWidget*, QPoint> placed[] = {
        {LevelLabel(game), {51, 0}},
        {ButtonOf(game, "knowTheWordButton"), {197, 104}},
        {PointsLabel(game), {290, 147}},
        {ButtonOf(game, "backButton"), {2, 304}},
        {ButtonOf(game, "mainMenuButton"), {389, 304}},
    };
    for (const auto& [widget, at] : placed)
        EXPECT_EQ(widget->pos(), at) << widget->objectName().toStdString();
}

// A key must reach the window, never a box or a button.
TEST_P(GameWindow, NoControlCanTakeTheKeyboardFocus) {
    TGameWindow* game = OpenGame(GetParam());
    // A disabled control passes whatever its policy, because Qt gives it no focus; the boxes pass
    // this way.
    for (QWidget* child : game->findChildren<QWidget*>())
        EXPECT_TRUE(!child->isEnabled() || child->focusPolicy() == Qt::NoFocus)
            << child->objectName().toStdString();
}

// Clicking into the dialog and back empties the board but keeps word, level and points.
TEST_P(GameWindow, ActivationClearsTheBoardAndKeepsTheGame) {
    const ExpectedWindows windows = WindowsOf(GetParam());
    TGameWindow* game = OpenGame(GetParam());
    const std::string word(game->CurrentWordText());
    // Q is in no word, so these two keys leave one miss and at least one filled box for the
    // activation to clear.
    Type(game, QString("q") + QChar::fromLatin1(word[0]));
    // Any level but 1 would do: at 1, a kept level would look the same as a reset one.
    PlaceLevel(game, 4);
    const int points = PointsOf(game);
    // With no points, finding them unchanged later would prove nothing.
    ASSERT_GT(points, 0);
    Click(ButtonOf(game, "knowTheWordButton"));
    QTest::mouseClick(windows.Guess, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(game, Qt::LeftButton, {}, QPoint(5, 200));
    EXPECT_EQ(Application->ActiveForm(), game);
    EXPECT_EQ(BoxTexts(game).join(""), "");
    EXPECT_EQ(ShownPieces(game), 0);
    EXPECT_EQ(PointsOf(game), points);
    EXPECT_EQ(LevelLabel(game)->text(), "4");
    EXPECT_EQ(game->CurrentWordText(), word);
}

// POWRÓT at level 4, then back through the difficulty window: same word and level, empty
// board, points from 0.
TEST_P(GameWindow, ComingBackAfterPowrotContinuesTheSameWordAndLevel) {
    const ExpectedWindows windows = WindowsOf(GetParam());
    TGameWindow* game = OpenGame(GetParam());
    PlaceLevel(game, 4);
    const std::string word = WordOnBoard(game);
    SolveByKeys(game); // level 5 and a new word
    const std::string next = WordOnBoard(game);
    Type(game, "q");
    Click(ButtonOf(game, "backButton"));
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{windows.SaveQuestion});
    EXPECT_TRUE(ExitsToDifficulty(game));
    // The question is hidden without an answer, so none of its buttons has a part in what follows.
    windows.SaveQuestion->Hide();
    OpenGame(GetParam());
    EXPECT_TRUE(game->isVisible());
    EXPECT_EQ(LevelLabel(game)->text(), "5");
    EXPECT_EQ(WordOnBoard(game), next);
    EXPECT_NE(WordOnBoard(game), word);
    EXPECT_EQ(ShownPieces(game), 0);
    EXPECT_EQ(PointsLabel(game)->text(), "0");
    // A letter that scores shows that the board takes keys again. The check asks for at least 1
    // because the first letter may fill more than one box.
    Type(game, QString(QChar::fromLatin1(game->CurrentWordText()[0])));
    EXPECT_GE(PointsLabel(game)->text().toInt(), 1);
}

TEST_P(GameWindow, GlowneMenuKeepsTheGameOnScreenBehindTheSaveQuestion) {
    const ExpectedWindows windows = WindowsOf(GetParam());
    TGameWindow* game = OpenGame(GetParam());
    // Leaving by the back button first makes ExitsToDifficulty true, so the later check that it is
    // false shows that the main menu button changed it.
    Click(ButtonOf(game, "backButton"));
    windows.SaveQuestion->Hide();
    OpenGame(GetParam());
    ASSERT_TRUE(ExitsToDifficulty(game));
    SolveByKeys(game);
    const int points = PointsOf(game);
    // The miss comes after the word is solved, so there is a scaffold piece that must be gone once
    // the button is clicked.
    Type(game, "q");
    Click(ButtonOf(game, "mainMenuButton"));
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{game, windows.SaveQuestion}));
    EXPECT_EQ(Application->ActiveForm(), windows.SaveQuestion);
    EXPECT_FALSE(ExitsToDifficulty(game));
    EXPECT_EQ(PointsOf(game), points);
    EXPECT_EQ(LevelLabel(game)->text(), "2");
    EXPECT_EQ(ShownPieces(game), 0);
}

TEST_P(GameWindow, CloseBoxShowsTheMainMenuAndResetsNothing) {
    TGameWindow* game = OpenGame(GetParam());
    SolveByKeys(game);
    Type(game, "q");
    const int points = PointsOf(game);
    // Compared with its own earlier value, since closing must leave it alone whichever it is.
    const bool exit = ExitsToDifficulty(game);
    game->close();
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{Windows().MainMenu});
    // The scaffold is the exception to resetting nothing: the miss typed above must be gone, while
    // points and level stay.
    EXPECT_EQ(ShownPieces(game), 0);
    EXPECT_EQ(PointsOf(game), points);
    EXPECT_EQ(LevelLabel(game)->text(), "2");
    EXPECT_EQ(ExitsToDifficulty(game), exit);
}

// Easy starts with no points; Medium and Hard keep theirs.
TEST_P(GameWindow, OnlyTheEasyButtonResetsThePoints) {
    TGameWindow* game = OpenGame(GetParam());
    // Earns at least one point, without which keeping and resetting would both show 0.
    Type(game, QString(QChar::fromLatin1(game->CurrentWordText()[0])));
    const int points = PointsOf(game);
    Click(ButtonOf(game, "mainMenuButton"));
    // The main menu button leaves the game and the question on screen, so both are hidden and the
    // menu is shown by hand before a new game is started from it.
    WindowsOf(GetParam()).SaveQuestion->Hide();
    game->Hide();
    Windows().MainMenu->Show();
    OpenGame(GetParam());
    const int expected = GetParam() == Difficulty::Easy ? 0 : points;
    EXPECT_EQ(PointsLabel(game)->text(), QString::number(expected));
}

INSTANTIATE_TEST_SUITE_P(Game, GameWindow, testing::ValuesIn(AllDifficulties), CaseName());

// Every way from a game to a save leaves that game's points in the hand-off, replacing
// whatever an earlier game left there.
struct HandOffWay : NamedCase {
    std::function<void(const ExpectedWindows&)> Leave;
    // Whether the window still shows the 17 points afterwards, or is back at 0; the file must hold
    // 17 in both cases.
    bool KeepsPoints;
};

using HandOff = EachDifficultyAnd<HandOffWay>;

TEST_P(HandOff, HoldsThePointsOfTheGameJustLeft) {
    const auto& [difficulty, way] = GetParam();
    const ExpectedWindows windows = WindowsOf(difficulty);
    {
        // The inner block closes the file before the program writes it. The old text is longer
        // than the new one: overwriting without truncating would leave 17aa, and appending
        // 999a17a.
        QFile stale("www.txt");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("999a");
    }
    TGameWindow* game = OpenGame(difficulty);
    // Must come after OpenGame, as the easy button sets the points to 0.
    AddPoints(game, 17);
    way.Leave(windows);
    EXPECT_EQ(FileBytes("www.txt"), QByteArray("17a"));
    EXPECT_EQ(PointsOf(game), way.KeepsPoints ? 17 : 0);
}

// Each row leaves the game in its own way. The loss types twelve misses, one more than the
// scaffold has pieces.
const HandOffWay HandOffWays[] = {
    {"GlowneMenu", [](const ExpectedWindows& w) { Click(ButtonOf(w.Game, "mainMenuButton")); },
     true},
    {"Powrot", [](const ExpectedWindows& w) { Click(ButtonOf(w.Game, "backButton")); }, false},
    {"Loss", [](const ExpectedWindows& w) { Type(w.Game, "qqqqqqqqqqqq"); }, false},
    {"TenthLevel",
     [](const ExpectedWindows& w) {
         // The total stays 17 because nothing here scores: ShowInBoxes fills the board without
         // points, and the key repeats a letter already shown. That key is still needed, as it
         // makes the game check the full board.
         PlaceLevel(w.Game, 10);
         const QStringList letters = LettersInBoxOrder(w.Game->CurrentWordText());
         ShowInBoxes(w.Game, letters);
         Type(w.Game, letters[0].toLower()); // a letter shown already completes a full board
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Game, HandOff,
                         testing::Combine(testing::ValuesIn(AllDifficulties),
                                          testing::ValuesIn(HandOffWays)),
                         CaseName());

using HandOffText = ProgramFixture;

TEST_F(HandOffText, GlowneMenuBeforeAnyPointWritesZero) {
    TGameWindow* game = OpenGame(Difficulty::Hard);
    Click(ButtonOf(game, "mainMenuButton"));
    // No points are written as the digit 0 with the usual closing letter, not as an empty file.
    EXPECT_EQ(FileBytes("www.txt"), QByteArray("0a"));
}

using LostLayout = ProgramFixture;

TEST_F(LostLayout, LostWindowsSitTheirBannerAndFitTheirButtons) {
    const std::pair<Difficulty, std::pair<int, QString>> rows[] = {
        {Difficulty::Easy, {40, "Przegrałeś"}},
        {Difficulty::Medium, {48, "Przegrałeś"}},
        {Difficulty::Hard, {48, "Przegrałeś !!!"}},
    };
    // The lost windows are read without losing a game. The banner's left edge and the caption vary
    // by row; the sizes are shared.
    for (const auto& [difficulty, row] : rows) {
        TLostWindow* lost = WindowsOf(difficulty).Lost;
        EXPECT_EQ(Control<TImage>(lost, "lostBanner")->geometry(), QRect(row.first, 0, 377, 69));
        EXPECT_EQ(lost->Caption(), row.second);
        EXPECT_EQ(lost->size(), QSize(478, 120));
        EXPECT_FALSE(lost->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }
}

} // namespace
