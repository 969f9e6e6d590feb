/*
 * Plays the windows of each difficulty with typed keys and clicks, and checks what a lost game
 * shows and where it leads. The tests take the difficulty from GetParam, open its game and bring
 * about the loss by typing q twelve times: eleven misses fill the scaffold and one more loses.
 * From the lost window they go on by a button or the close box, then compare the visible forms and
 * the game's state with what they read beforehand. The missed word tests first put their word
 * lists in place, as the game must open on them.
 */
#include "GameSupport.h"
#include "PolishWords.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "game/LostWindow.h"
#include "game/WordTable.h"
#include "toolkit/Controls.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using Gallows = EachDifficulty;

// The key q serves as a sure miss, so no word played here may hold a Q. Typing it again counts as
// a new miss.
TEST_P(Gallows, ElevenMissesShowTheElevenPiecesInOrderAndTheTwelfthLoses) {
    const ExpectedWindows windows = WindowsOf(GetParam());
    TGameWindow* game = OpenGame(GetParam());
    const std::string word = WordOnBoard(game);
    const auto pieces = ScaffoldOf(game);
    for (int miss = 1; miss <= 11; ++miss) {
        Type(game, "q");
        ASSERT_EQ(ShownPieces(game), miss) << "after miss " << miss;
        ASSERT_TRUE(game->isVisible());
        ASSERT_FALSE(windows.Lost->isVisible());
    }
    // Index 10 is the eleventh piece, the last one drawn before the loss.
    EXPECT_FALSE(pieces[10]->isHidden());

    Type(game, "q");
    EXPECT_FALSE(game->isVisible());
    EXPECT_TRUE(windows.Lost->isVisible());
    EXPECT_EQ(Application->ActiveForm(), windows.Lost);
    // The labels are read while the game window is hidden, so the reset must come with the loss
    // itself and not with the next showing.
    EXPECT_EQ(LevelLabel(game)->text(), "1");
    EXPECT_EQ(PointsLabel(game)->text(), "0");
    EXPECT_EQ(WordOnBoard(game), word);
}

TEST_P(Gallows, PiecesStandWhereTheDrawingJoinsUp) {
    TGameWindow* game = WindowsOf(GetParam()).Game;
    // Each QRect is x, y, width, height, in drawing order, one for each piece. Piece 3 covers rows
    // 208 to 271 and so ends right above piece 1 at 272; piece 4 ends at column 216 + 67 - 1 =
    // 282, flush with piece 3. The last piece sits one pixel further right on Hard.
    const QRect expected[] = {{280, 272, 33, 32},
                              {249, 272, 33, 32},
                              {280, 208, 3, 64},
                              {216, 208, 67, 2},
                              {216, 208, 3, 9},
                              {212, 217, 11, 15},
                              {216, 232, 3, 27},
                              {208, 232, 11, 12},
                              {216, 232, 11, 12},
                              {207, 256, 13, 11},
                              {GetParam() == Difficulty::Hard ? 217 : 216, 256, 13, 11}};
    const auto pieces = ScaffoldOf(game);
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->geometry(), expected[i]) << i + 1;
        EXPECT_FALSE(pieces[i]->Picture().isEmpty()) << i + 1;
    }
    // A later piece must lie above an earlier one where they overlap.
    for (size_t i = 1; i < pieces.size(); ++i) {
        // Qt stacks sibling widgets in the order of children(), so a higher index lies on top.
        // Pieces 1 and 2, for one, share columns 280 and 281.
        EXPECT_GT(game->children().indexOf(pieces[i]), game->children().indexOf(pieces[i - 1]));
    }
}

// A game lost on level 7 with 23 points comes back at level 1 with 0 points, an empty board
// and the same word, and its next point shows 1.
TEST_P(Gallows, JeszczeRazAfterALossStartsOverOnTheSameWord) {
    const ExpectedWindows windows = WindowsOf(GetParam());
    TGameWindow* game = OpenGame(GetParam());
    PlaceLevel(game, 7);
    AddPoints(game, 23);
    const std::string word = WordOnBoard(game);
    // Read before the loss, so that the check at the end shows that neither the loss nor the new
    // start changes it.
    const bool exit = ExitsToDifficulty(game);
    Type(game, "qqqqqqqqqqqq");
    ASSERT_TRUE(windows.Lost->isVisible());

    Click(Control<TImage>(windows.Lost, "tryAgainButton"));
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{game});
    EXPECT_EQ(Application->ActiveForm(), game);
    EXPECT_EQ(ShownPieces(game), 0);
    EXPECT_EQ(BoxTexts(game).join(""), "");
    EXPECT_EQ(LevelLabel(game)->text(), "1");
    EXPECT_EQ(PointsLabel(game)->text(), "0");
    EXPECT_EQ(WordOnBoard(game), word);
    EXPECT_EQ(ExitsToDifficulty(game), exit);

    // A letter standing in several boxes scores a point for each, so the key must be one that
    // stands in a single box. For POMPA the search passes P, in boxes 1 and 4, and takes O. The
    // word needs at least one such letter.
    const std::string_view letters = game->CurrentWordText();
    const auto single = std::find_if(letters.begin(), letters.end(), [letters](char letter) {
        return BoxesOf(letters, letter).size() == 1;
    });
    Type(game, QString(QChar::fromLatin1(*single)));
    EXPECT_EQ(PointsLabel(game)->text(), "1");
}

// An activation clears the scaffold, so the next miss starts the drawing again.
TEST_P(Gallows, MissAfterActivationStartsTheDrawingAgain) {
    TGameWindow* game = OpenGame(GetParam());
    // Five misses make the clearing visible: without it the last key would show piece 6 instead of
    // starting again at 1.
    Type(game, "qqqqq");
    Click(ButtonOf(game, "knowTheWordButton"));
    // This click on the window itself must make the game the active form again, since the clearing
    // hangs on that activation.
    QTest::mouseClick(game, Qt::LeftButton, {}, QPoint(5, 200));
    ASSERT_EQ(Application->ActiveForm(), game);
    EXPECT_EQ(ShownPieces(game), 0);
    Type(game, "q");
    EXPECT_EQ(ShownPieces(game), 1);
}

INSTANTIATE_TEST_SUITE_P(Game, Gallows, testing::ValuesIn(AllDifficulties), CaseName());

struct LostRoute : NamedCase {
    TImage* (*Button)(TLostWindow*); // none: the close box
    TForm* (*Shown)(const ExpectedWindows&);
};

using LostWindow = EachDifficultyAnd<LostRoute>;

TEST_P(LostWindow, LeadsOnWithoutTouchingTheGameOrItsFiles) {
    const auto& [difficulty, route] = GetParam();
    const ExpectedWindows windows = WindowsOf(difficulty);
    TGameWindow* game = OpenGame(difficulty);
    Type(game, "qqqqqqqqqqqq");
    ASSERT_TRUE(windows.Lost->isVisible());
    // Removed after the loss and before the route is taken, so a file found at the end can only
    // come from the route.
    QFile::remove("www.txt");
    const bool exit = ExitsToDifficulty(game);

    if (route.Button != nullptr)
        Click(route.Button(windows.Lost));
    else
        windows.Lost->close();

    // Comparing the whole list also proves that the lost window has closed.
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{route.Shown(windows)});
    EXPECT_EQ(Application->ActiveForm(), route.Shown(windows));
    EXPECT_EQ(ExitsToDifficulty(game), exit);
    EXPECT_FALSE(QFile::exists("www.txt"));
}

// The entries hold functions, not windows, because the table is built before a test has its
// windows. A lambda becomes a function pointer only if its return type matches exactly, hence the
// spelled out TForm* where a derived window is returned.
const LostRoute LostRoutes[] = {
    {"JeszczeRazShowsTheGame",
     [](TLostWindow* lost) { return Control<TImage>(lost, "tryAgainButton"); },
     [](const ExpectedWindows& w) -> TForm* { return w.Game; }},
    {"GlowneMenuShowsTheMainMenu",
     [](TLostWindow* lost) { return Control<TImage>(lost, "mainMenuButton"); },
     [](const ExpectedWindows&) -> TForm* { return Windows().MainMenu; }},
    {"ZapiszWynikShowsTheNameEntryOfTheSameDifficulty",
     [](TLostWindow* lost) { return Control<TImage>(lost, "saveScoreButton"); },
     [](const ExpectedWindows& w) { return w.NameEntry; }},
    {"CloseBoxShowsTheMainMenu", nullptr,
     [](const ExpectedWindows&) -> TForm* { return Windows().MainMenu; }},
};

INSTANTIATE_TEST_SUITE_P(Game, LostWindow,
                         testing::Combine(testing::ValuesIn(AllDifficulties),
                                          testing::ValuesIn(LostRoutes)),
                         CaseName());

struct WordSource : NamedCase {
    bool PlayersList;
};

// Every difficulty plays its own words, or a list of orders of the Polish capitals, the widest
// word of each length a list can give it.
class MissedWord : public EachDifficultyAnd<WordSource> {
protected:
    // Runs before the test body, so the lists are in place when OpenGame is called.
    MissedWord() {
        if (!std::get<WordSource>(GetParam()).PlayersList)
            return;
        for (Difficulty difficulty : AllDifficulties) {
            std::u16string word = std::u16string(u"ŻÓŁĆĘŚŃ").substr(0, WordLength(difficulty));
            std::u16string list;
            for (int count = 0; count < FewestWordsToPlay; ++count) {
                list += word;
                // Steps to the next order by character code: ŻÓŁĆĘ is followed by ŻÓŁĘĆ. The
                // letters all differ, so even five of them have 120 orders and no word repeats in
                // the list.
                std::next_permutation(word.begin(), word.end());
            }
            // The result is dereferenced at once, which relies on the list having enough words of
            // the right length to be accepted.
            Words[DifficultyIndex(difficulty)] = *GameWords::PlayersList(difficulty, Packed(list));
        }
    }
};

// A game on a list shows the word it missed between the banner and the lowered buttons, and
// names it to a screen reader with the window; one on the game's own words shows none, in the
// window as designed. A second loss shows its own word in the same place.
TEST_P(MissedWord, ShowsOnlyOnAPlayersList) {
    const auto& [difficulty, source] = GetParam();
    const ExpectedWindows windows = WindowsOf(difficulty);
    TGameWindow* game = OpenGame(difficulty);
    auto* label = Control<QLabel>(windows.Lost, "missedWordLabel");
    const QRect banner = Control<TImage>(windows.Lost, "lostBanner")->geometry();
    for (int loss = 1; loss <= 2; ++loss) {
        SCOPED_TRACE(loss);
        // Read before the loss, because a game on a player's list moves on to another word when it
        // is lost.
        const QString word = WordText(game->CurrentWordText());
        Type(game, "qqqqqqqqqqqq");
        ASSERT_TRUE(windows.Lost->isVisible());
        // The missed word lowers the buttons by 28 pixels, and the window grows with them, from
        // 120 to 148 high.
        const int buttonsTop = source.PlayersList ? 116 : 88;
        for (const char* button : {"tryAgainButton", "mainMenuButton", "saveScoreButton"})
            EXPECT_EQ(Control<TImage>(windows.Lost, button)->y(), buttonsTop) << button;
        EXPECT_EQ(windows.Lost->size(), QSize(478, buttonsTop + 32));
        if (!source.PlayersList) {
            EXPECT_FALSE(label->isVisible());
            EXPECT_EQ(windows.Lost->accessibleDescription(), "");
        } else {
            EXPECT_TRUE(label->isVisible());
            EXPECT_EQ(label->text(), "Hasło: " + word);
            EXPECT_EQ(windows.Lost->accessibleDescription(), label->text());
            const QRect shown = label->geometry();
            // A label narrower than its size hint would cut the word off.
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_GE(shown.top(), banner.bottom());
            EXPECT_LT(shown.bottom(), buttonsTop);
            // QRect::right() is the last column inside, hence the extra 1. An odd remainder cannot
            // be split evenly: a label 201 wide leaves 277, so margins of 138 and 139 pass.
            EXPECT_LE(std::abs(shown.left() - (478 - 1 - shown.right())), 1) << "not centred";
        }
        // Brings the game back on an empty scaffold, so the next round again needs twelve misses.
        Click(Control<TImage>(windows.Lost, "tryAgainButton"));
    }
}

const WordSource WordSources[] = {{"OwnWords", false}, {"PlayersList", true}};

INSTANTIATE_TEST_SUITE_P(Game, MissedWord,
                         testing::Combine(testing::ValuesIn(AllDifficulties),
                                          testing::ValuesIn(WordSources)),
                         CaseName());

} // namespace
