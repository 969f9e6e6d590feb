#include "GameSupport.h"
#include "NamedCase.h"
#include "ScoreFileSupport.h"

#include "app/AboutWindow.h"
#include "app/DifficultyWindow.h"
#include "app/MainMenu.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "game/LostWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/NameEntryWindow.h"
#include "scores/SaveQuestionWindow.h"
#include "toolkit/Controls.h"
#include "toolkit/Runtime.h"
#include "toolkit/Text.h"

#include <QLabel>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Low enough that every game of these tests ranks, so a table shows each save it got.
const QByteArray Stored = TableBytes({{"A", "3"}, {"B", "2"}, {"C", "1"}});

void Click(TForm* window, const char* button) {
    ::Click(Control<TImage>(window, button));
}

// The points of the game on the board: one more word solved, or the tenth level finished.
void SolveWord(Difficulty difficulty) {
    SolveByKeys(WindowsOf(difficulty).Game);
}
void FinishTenthLevel(Difficulty difficulty, int pointsBefore) {
    TGameWindow* game = WindowsOf(difficulty).Game;
    AddPoints(game, pointsBefore - PointsOf(game));
    PlaceLevel(game, 10);
    ShowInBoxes(game, {});
    SolveByKeys(game);
}
void Lose(Difficulty difficulty) {
    Type(WindowsOf(difficulty).Game, "qqqqqqqqqqqq");
}
void Leave(Difficulty difficulty, const char* button, const char* answer) {
    Click(WindowsOf(difficulty).Game, button);
    Click(WindowsOf(difficulty).SaveQuestion, answer);
}
void SaveAs(TForm* window, const char* name) {
    auto* box = Control<TEdit>(window, "nameEdit");
    box->clear();
    Type(box, name);
    Click(window, "okButton");
}
// What the player does only when the window is still there to do it in.
void IfShown(TForm* window, const std::function<void()>& then) {
    if (window->isVisible())
        then();
}

struct SaveRoute : NamedCase {
    std::function<void()> Play;
    ScoreTable Easy; // the Easy table afterwards
};

class GameSaves : public ProgramFixture, public testing::WithParamInterface<SaveRoute> {};

// A save window left open while another game hands its points over still saves its own game's
// points, and a game's points go into the table once, however many of its windows offered them.
TEST_P(GameSaves, StoreTheirOwnGamesPointsOnce) {
    for (Difficulty difficulty : AllDifficulties)
        WriteFile(QString::fromLatin1(HighScoreFileName(difficulty)), Stored);
    GetParam().Play();
    EXPECT_EQ(ReadHighScores(Difficulty::Easy), GetParam().Easy);
    EXPECT_EQ(ReadFile("High3.txt"), Stored);
    EXPECT_TRUE(Messages.empty()) << Messages.front().Text.toStdString();
}

ExpectedWindows Easy() {
    return WindowsOf(Difficulty::Easy);
}

// Hard, left by GŁÓWNE MENU with 14 points and not saved: the hand-off now holds 14.
void HardHandsOver14() {
    OpenGame(Difficulty::Hard);
    AddPoints(WindowsOf(Difficulty::Hard).Game, 14);
    Leave(Difficulty::Hard, "mainMenuButton", "noButton");
}

const SaveRoute SaveRoutes[] = {
    // Leaving the game takes its congratulations window with it.
    {"CongratulationsOfAGameLeft",
     [] {
         OpenGame(Difficulty::Easy);
         FinishTenthLevel(Difficulty::Easy, 45);
         Leave(Difficulty::Easy, "mainMenuButton", "noButton");
         HardHandsOver14();
         IfShown(Easy().Congratulations, [] { SaveAs(Easy().Congratulations, "Ola"); });
     },
     ParseHighScores(Stored)},
    // Leaving the next game leaves the earlier game's congratulations standing.
    {"CongratulationsOfAnEarlierGameOutliveTheNext",
     [] {
         OpenGame(Difficulty::Easy);
         FinishTenthLevel(Difficulty::Easy, 45);
         Lose(Difficulty::Easy);
         Click(Easy().Lost, "tryAgainButton");
         Leave(Difficulty::Easy, "mainMenuButton", "noButton");
         IfShown(Easy().Congratulations, [] { SaveAs(Easy().Congratulations, "Ola"); });
     },
     Table({{"Ola", "50"}, {"A", "3"}, {"B", "2"}})},
    // The about window's close box brings the main menu back beside the Easy game.
    {"CongratulationsLeftOpenBesideTheGame",
     [] {
         Click(Windows().MainMenu, "aboutButton");
         OpenGame(Difficulty::Easy);
         FinishTenthLevel(Difficulty::Easy, 45);
         Windows().About->close();
         HardHandsOver14();
         SaveAs(Easy().Congratulations, "Ola");
     },
     Table({{"Ola", "50"}, {"A", "3"}, {"B", "2"}})},
    {"LostWindowLeftOpen",
     [] {
         Click(Windows().MainMenu, "aboutButton");
         OpenGame(Difficulty::Easy);
         SolveWord(Difficulty::Easy);
         Lose(Difficulty::Easy);
         Windows().About->close();
         HardHandsOver14();
         Click(Easy().Lost, "saveScoreButton");
         SaveAs(Easy().NameEntry, "Ola");
     },
     Table({{"Ola", "5"}, {"A", "3"}, {"B", "2"}})},
    {"SaveQuestionLeftOpen",
     [] {
         Click(Windows().MainMenu, "aboutButton");
         OpenGame(Difficulty::Easy);
         SolveWord(Difficulty::Easy);
         Click(Easy().Game, "mainMenuButton");
         Windows().About->close();
         HardHandsOver14();
         Click(Easy().SaveQuestion, "yesButton");
         SaveAs(Easy().NameEntry, "Ola");
     },
     Table({{"Ola", "5"}, {"A", "3"}, {"B", "2"}})},
    {"CongratulationsAfterTheGameWasSaved",
     [] {
         OpenGame(Difficulty::Easy);
         FinishTenthLevel(Difficulty::Easy, 45);
         Leave(Difficulty::Easy, "mainMenuButton", "yesButton");
         SaveAs(Easy().NameEntry, "Ola");
         IfShown(Easy().Congratulations, [] { SaveAs(Easy().Congratulations, "Ela"); });
     },
     Table({{"Ola", "50"}, {"A", "3"}, {"B", "2"}})},
    {"LostWindowAfterTheGameWasSaved",
     [] {
         OpenGame(Difficulty::Easy);
         FinishTenthLevel(Difficulty::Easy, 45);
         Lose(Difficulty::Easy);
         SaveAs(Easy().Congratulations, "Ola");
         IfShown(Easy().Lost, [] {
             Click(Easy().Lost, "saveScoreButton");
             SaveAs(Easy().NameEntry, "Ela");
         });
     },
     Table({{"Ola", "50"}, {"A", "3"}, {"B", "2"}})},
    // POWRÓT behind the name entry offers the save again.
    {"PowrotBehindTheNameEntry",
     [] {
         OpenGame(Difficulty::Easy);
         SolveWord(Difficulty::Easy);
         Leave(Difficulty::Easy, "mainMenuButton", "yesButton");
         Click(Easy().Game, "backButton");
         SaveAs(Easy().NameEntry, "Ola");
         IfShown(Easy().SaveQuestion, [] {
             Click(Easy().SaveQuestion, "yesButton");
             SaveAs(Easy().NameEntry, "Ela");
         });
     },
     Table({{"Ola", "5"}, {"A", "3"}, {"B", "2"}})},
    // The save reads the hand-off file by its rules: one changed from outside after the game's
    // own hand-off is what it stores.
    {"HandOffChangedFromOutside",
     [] {
         OpenGame(Difficulty::Easy);
         SolveWord(Difficulty::Easy);
         Click(Easy().Game, "mainMenuButton");
         WriteFile("www.txt", "40a");
         Click(Easy().SaveQuestion, "yesButton");
         SaveAs(Easy().NameEntry, "Ola");
     },
     Table({{"Ola", "40"}, {"A", "3"}, {"B", "2"}})},
    // Easy keeps no points between visits; each visit is a game of its own, saved on its own.
    {"TwoEasyGamesEachSaved",
     [] {
         for (const char* name : {"Ola", "Ela"}) {
             OpenGame(Difficulty::Easy);
             SolveWord(Difficulty::Easy);
             Leave(Difficulty::Easy, "mainMenuButton", "yesButton");
             SaveAs(Easy().NameEntry, name);
         }
     },
     Table({{"Ola", "5"}, {"Ela", "5"}, {"A", "3"}})},
};

INSTANTIATE_TEST_SUITE_P(Scores, GameSaves, testing::ValuesIn(SaveRoutes), CaseName());

// In a folder that takes no new files, on a disk that reserves no room and fails every flush: the
// hand-off and the table are rewritten where they stand, the hand-off to its own length, and
// once the table's bytes are in, the game is saved, whatever the player presses after.
struct FaultyDiskSave : NamedCase {
    TForm* (*Play)(); // plays up to the save, and gives the window whose OK saves
    QByteArray HandOff;
    QByteArray Points;
};

class FaultyDisk : public ProgramFixture, public testing::WithParamInterface<FaultyDiskSave> {};

TEST_P(FaultyDisk, SavesTheGameOnce) {
    if (!InChildProcess()) {
        RunInChildProcess();
        return;
    }
    WriteFile("High1.txt", Stored);
    WriteFile("www.txt", "12a");
    const RefusedFolder folder(RunningAsSuperuser() ? RefusedFolder::Immutable
                                                    : RefusedFolder::NotWritable);
    if (!folder.Unavailable().empty())
        GTEST_SKIP() << folder.Unavailable();
    if (const std::string why = BreakReservationAndFlush(); !why.empty())
        GTEST_SKIP() << why;
    TForm* window = GetParam().Play();
    // Every filler digit a 4, once the game has drawn its words.
    Runtime::SetGeneratorForTesting([] { return 13; });
    for (int press = 0; press < 2 && window->isVisible(); ++press)
        SaveAs(window, "Ola");
    EXPECT_EQ(ReadFile("www.txt"), GetParam().HandOff);
    EXPECT_EQ(ReadFile("High1.txt"),
              TableBytes({{"Ola", GetParam().Points}, {"A", "3"}, {"B", "2"}}));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text,
              "Wynik zapisany, ale dysk nie potwierdził zapisu: błąd zapisu na dysku");
}

const FaultyDiskSave FaultyDiskSaves[] = {
    {"HandOffByGlowneMenu",
     [] {
         OpenGame(Difficulty::Easy);
         AddPoints(Easy().Game, 9);
         Leave(Difficulty::Easy, "mainMenuButton", "yesButton");
         return Easy().NameEntry;
     },
     "9a", "9"},
    {"TableByCongratulations",
     [] {
         OpenGame(Difficulty::Easy);
         FinishTenthLevel(Difficulty::Easy, 45);
         return Easy().Congratulations;
     },
     "50a", "50"},
};

INSTANTIATE_TEST_SUITE_P(Scores, FaultyDisk, testing::ValuesIn(FaultyDiskSaves), CaseName());

using KeptGame = ProgramFixture;

// Medium keeps its points between visits: a game left and saved, then played on and left again,
// is saved again each time.
TEST_F(KeptGame, IsSavedEachTimeItIsLeft) {
    WriteFile("High2.txt", Stored);
    for (const char* name : {"Ola", "Ela", "Iza"}) {
        OpenGame(Difficulty::Medium);
        SolveWord(Difficulty::Medium);
        Leave(Difficulty::Medium, "mainMenuButton", "yesButton");
        SaveAs(WindowsOf(Difficulty::Medium).NameEntry, name);
    }
    EXPECT_EQ(ReadHighScores(Difficulty::Medium),
              Table({{"Iza", "18"}, {"Ela", "12"}, {"Ola", "6"}}));
}

// A player who clicks, types and closes at random, and a record of every offer to save a game's
// points: which game (counted as the player sees games start), how many points the board
// showed, and when. After each step, every save made must store the points of the offer it came
// from, and no offer may be saved once its game has been saved since the offer was made.
class RandomPlayer {
public:
    RandomPlayer(unsigned seed, const QStringList& announced)
        : Random(seed), Announced(announced) {}

    void Step() {
        ++Now;
        std::vector<std::function<void()>> moves;
        for (TForm* window : Application->Forms()) {
            if (!window->isVisible())
                continue;
            for (TImage* button : window->findChildren<TImage*>()) {
                if (!button->isVisible() || !button->OnClick ||
                    button->objectName() == QLatin1String("exitButton"))
                    continue;
                // The buttons on the way to a save come up more often, so that a short walk
                // saves often.
                const int weight = SaveButtons.contains(button->objectName()) ? 3 : 1;
                for (int i = 0; i < weight; ++i)
                    moves.push_back([this, window, button] { Press(window, button); });
            }
            if (window != Windows().MainMenu)
                moves.push_back([this, window] { Close(window); });
        }
        for (Difficulty difficulty : AllDifficulties)
            if (WindowsOf(difficulty).Game->isVisible()) {
                moves.push_back([this, difficulty] { Key(difficulty, true); });
                moves.push_back([this, difficulty] { Key(difficulty, true); });
                moves.push_back([this, difficulty] { Key(difficulty, true); });
                moves.push_back([this, difficulty] { Key(difficulty, false); });
                moves.push_back([difficulty] { PlaceLevel(WindowsOf(difficulty).Game, 10); });
            }
        ASSERT_FALSE(moves.empty()) << "nothing left on screen to do";
        moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(Random)]();
    }

private:
    struct Offer {
        Difficulty Of;
        int Game;
        QByteArray Points;
        int Made;
    };

    struct Before {
        int Points;
        bool GameShown;
        UsedWordList Used;
        int Level;
    };

    static Before Snapshot(Difficulty difficulty) {
        TGameWindow* game = WindowsOf(difficulty).Game;
        return {PointsOf(game), game->isVisible(), game->Game().State().UsedWords,
                game->Game().State().Level};
    }

    int NewOffer(Difficulty difficulty, int points) {
        Offers.push_back(
            {difficulty, Games[DifficultyIndex(difficulty)], QByteArray::number(points), Now});
        return static_cast<int>(Offers.size()) - 1;
    }

    // Where each save window's offer came from, by window.
    int& OfferOf(TForm* window) { return OfferIn[window]; }

    void Key(Difficulty difficulty, bool hit) {
        TGameWindow* game = WindowsOf(difficulty).Game;
        const Before before = Snapshot(difficulty);
        QChar key = u'q';
        if (hit) {
            const std::string_view word = game->CurrentWordText();
            key = QChar::fromLatin1(
                word[std::uniform_int_distribution<size_t>(0, word.size() - 1)(Random)]);
        }
        Type(game, QString(key));
        const ExpectedWindows family = WindowsOf(difficulty);
        if (before.GameShown && !game->isVisible()) { // lost
            OfferOf(family.Lost) = NewOffer(difficulty, before.Points);
            ++Games[DifficultyIndex(difficulty)];
        } else if (game->Game().State().UsedWords != before.Used && before.Level == 10) {
            OfferOf(family.Congratulations) = NewOffer(difficulty, PointsOf(game));
        }
    }

    void Press(TForm* window, TImage* button) {
        const QString name = button->objectName();
        for (Difficulty difficulty : AllDifficulties) {
            const ExpectedWindows family = WindowsOf(difficulty);
            if (window == family.Game && (name == "mainMenuButton" || name == "backButton")) {
                const int points = PointsOf(family.Game);
                ::Click(button);
                OfferOf(family.SaveQuestion) = NewOffer(difficulty, points);
                if (name == "backButton")
                    ++Games[DifficultyIndex(difficulty)];
                return;
            }
            if (window == family.SaveQuestion && name == "yesButton")
                OfferOf(family.NameEntry) = OfferOf(family.SaveQuestion);
            if (window == family.Lost && name == "saveScoreButton")
                OfferOf(family.NameEntry) = OfferOf(family.Lost);
            if ((window == family.NameEntry || window == family.Congratulations) &&
                name == "okButton") {
                Save(difficulty, window, button);
                return;
            }
        }
        if (window == Windows().DifficultyChoice && name == "easyButton")
            ++Games[DifficultyIndex(Difficulty::Easy)];
        ::Click(button);
    }

    void Close(TForm* window) { window->close(); }

    void Save(Difficulty difficulty, TForm* window, TImage* button) {
        const int offer = OfferOf(window);
        auto* box = Control<TEdit>(window, "nameEdit");
        box->setText(QStringLiteral("G%1").arg(offer));
        const qsizetype told = Announced.size();
        const QString file = QString::fromLatin1(HighScoreFileName(difficulty));
        WriteFile(file, Empty);
        ::Click(button);
        const bool saved = !Announced.mid(told).filter(QRegularExpression("^Wynik")).isEmpty();
        const Offer& made = Offers.at(static_cast<size_t>(offer));
        const auto game = std::make_pair(made.Of, made.Game);
        const bool allowed =
            !Saved.count(offer) && (!LastSave.count(game) || LastSave[game] < made.Made);
        EXPECT_EQ(saved, allowed) << "offer " << offer << " made at step " << made.Made;
        if (saved) {
            Saved.insert(offer);
            LastSave[game] = Now;
            const ScoreTable table = ReadHighScores(difficulty);
            for (const ScoreEntry& entry : table) {
                if (entry.Name == ToCodePage(box->text())) {
                    EXPECT_EQ(entry.ScoreText, made.Points) << "offer " << offer;
                }
            }
        }
        WriteFile(file, Empty);
    }

    const QStringList SaveButtons = {"okButton", "yesButton", "saveScoreButton", "mainMenuButton",
                                     "backButton"};
    const QByteArray Empty = TableBytes({{"Z", "0"}, {"Z", "0"}, {"Z", "0"}});
    std::mt19937 Random;
    const QStringList& Announced;
    int Now = 0;
    std::array<int, 3> Games{1, 1, 1};
    std::vector<Offer> Offers{{Difficulty::Easy, 0, "", 0}};
    std::map<TForm*, int> OfferIn;
    std::set<int> Saved;
    std::map<std::pair<Difficulty, int>, int> LastSave;
};

constexpr int WalkSteps = 600;
constexpr unsigned WalkSeeds[] = {20261218, 0, 3, 7, 8, 11};

class RandomWalk : public ProgramFixture, public testing::WithParamInterface<unsigned> {};

// Short walks from several seeds reach more of the ways through the windows than one long walk
// from one seed.
TEST_P(RandomWalk, EverySaveStoresItsOwnGamesPointsOnce) {
    RandomPlayer player(GetParam(), Announced);
    for (int step = 0; step < WalkSteps && !HasFailure(); ++step)
        player.Step();
}

INSTANTIATE_TEST_SUITE_P(Scores, RandomWalk, testing::ValuesIn(WalkSeeds),
                         [](const testing::TestParamInfo<unsigned>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

} // namespace
