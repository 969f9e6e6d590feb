#include "GameSupport.h"
#include "NamedCase.h"
#include "ScoreFileSupport.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "game/LostWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/NameEntryWindow.h"
#include "scores/SaveQuestionWindow.h"
#include "toolkit/Controls.h"
#include "toolkit/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// The windows a score passes through in one difficulty.
struct Family {
    Difficulty GameDifficulty;
    TGameWindow* Game;
    TSaveQuestionWindow* Question;
    TNameEntryWindow* NameEntry;
    TCongratulationsWindow* Congratulations;
    QString File;
};

Family FamilyOf(Difficulty difficulty) {
    const ExpectedWindows windows = WindowsOf(difficulty);
    return {difficulty,
            windows.Game,
            static_cast<TSaveQuestionWindow*>(windows.SaveQuestion),
            static_cast<TNameEntryWindow*>(windows.NameEntry),
            static_cast<TCongratulationsWindow*>(windows.Congratulations),
            QString::fromLatin1(HighScoreFileName(difficulty))};
}

const QByteArray Stored = TableBytes({{"A", "30"}, {"B", "20"}, {"C", "10"}});

// Starts a game of the family from the main menu, as the player does, with that many points.
void Play(const Family& family, int points) {
    OpenGame(family.GameDifficulty);
    AddPoints(family.Game, points);
}

// What the player does in the windows of one difficulty.
using Step = void (*)(const Family&);
void GlowneMenu(const Family& f) {
    Click(Control<TImage>(f.Game, "mainMenuButton"));
}
void Powrot(const Family& f) {
    Click(Control<TImage>(f.Game, "backButton"));
}
void Tak(const Family& f) {
    Click(Control<TImage>(f.Question, "yesButton"));
}
void Nie(const Family& f) {
    Click(Control<TImage>(f.Question, "noButton"));
}
void TypeName(const Family& f) {
    Type(Control<TEdit>(f.NameEntry, "nameEdit"), "Żaneta");
}
void Ok(const Family& f) {
    Click(Control<TImage>(f.NameEntry, "okButton"));
}
void Anuluj(const Family& f) {
    Click(Control<TImage>(f.NameEntry, "cancelButton"));
}
void CloseQuestion(const Family& f) {
    f.Question->close();
}
void CloseNameEntry(const Family& f) {
    f.NameEntry->close();
}

enum class Landing { MainMenu, DifficultyWindow, Game, GameAndNameEntry };

QStringList Sorted(QStringList captions) {
    captions.sort();
    return captions;
}

QStringList CaptionsOf(Landing landing, const Family& family) {
    switch (landing) {
    case Landing::MainMenu:
        return {"Quellow"};
    case Landing::DifficultyWindow:
        return {"Poziom Trudnosci"};
    case Landing::Game:
        return {family.Game->Caption()};
    case Landing::GameAndNameEntry:
        break;
    }
    return Sorted({family.Game->Caption(), "Wpisywanie imienia"});
}

// One road through the save windows, from the game window to where the player lands.
struct SaveRoute : NamedCase {
    std::vector<Step> Steps;
    Landing Lands;
    bool Saves;
};

class SaveRoutes : public ProgramFixture,
                   public testing::WithParamInterface<std::tuple<SaveRoute, Difficulty>> {};

// The game is left with 17 points, and 17 is also what an earlier game handed over, so the
// saved score does not depend on whether POWRÓT hands over its points.
TEST_P(SaveRoutes, LeadBackTheWayTheGameWasLeftAndSaveOnlyOnOk) {
    const auto& [route, difficulty] = GetParam();
    const Family family = FamilyOf(difficulty);
    WriteFile(family.File, Stored);
    WriteFile("www.txt", "17a");
    Play(family, 17);
    for (Step step : route.Steps)
        step(family);
    EXPECT_EQ(Sorted(VisibleCaptions()), CaptionsOf(route.Lands, family));
    if (route.Saves)
        EXPECT_EQ(ReadHighScores(difficulty),
                  Table({{"A", "30"}, {"B", "20"}, {ToCodePage("Żaneta"), "17"}}));
    else
        EXPECT_EQ(ReadFile(family.File), Stored);
    EXPECT_TRUE(Messages.empty());
}

const SaveRoute SaveRouteTable[] = {
    {"GlowneMenuThenNie", {GlowneMenu, Nie}, Landing::MainMenu, false},
    {"PowrotThenNie", {Powrot, Nie}, Landing::DifficultyWindow, false},
    {"GlowneMenuThenTakShowsNameEntryBesideTheGame",
     {GlowneMenu, Tak},
     Landing::GameAndNameEntry,
     false},
    {"GlowneMenuThenTakNameOk", {GlowneMenu, Tak, TypeName, Ok}, Landing::MainMenu, true},
    {"PowrotThenTakNameOk", {Powrot, Tak, TypeName, Ok}, Landing::DifficultyWindow, true},
    {"GlowneMenuThenTakAnuluj", {GlowneMenu, Tak, TypeName, Anuluj}, Landing::MainMenu, false},
    {"PowrotThenTakAnuluj", {Powrot, Tak, Anuluj}, Landing::DifficultyWindow, false},
    // Nothing else would be left on the screen, so the close brings the main menu.
    {"PowrotThenCloseBoxOfQuestion", {Powrot, CloseQuestion}, Landing::MainMenu, false},
    {"GlowneMenuThenCloseBoxOfQuestionLeavesTheGame",
     {GlowneMenu, CloseQuestion},
     Landing::Game,
     false},
    {"GlowneMenuTakThenCloseBoxOfNameEntryLeavesTheGame",
     {GlowneMenu, Tak, CloseNameEntry},
     Landing::Game,
     false},
};

INSTANTIATE_TEST_SUITE_P(Scores, SaveRoutes,
                         testing::Combine(testing::ValuesIn(SaveRouteTable),
                                          testing::Values(Difficulty::Easy, Difficulty::Medium,
                                                          Difficulty::Hard)),
                         CaseName());

using NameEntry = ProgramFixture;

const QByteArray Damaged = TableBytes({{"A", "30"}, {"B", "2O"}, {"C", "10"}});

// A save that fails writes nothing, tells the player why and keeps the window with the name, so
// that the player may leave or, once the cause is gone, try again.
struct FailedSave : NamedCase {
    QByteArray Table;
    long FileSizeLimit; // none when negative
    TMessageKind Kind;
    QString Message;
    Step Then;
    QByteArray TableAfterwards; // null: the table as it was
};

// Clicks the save button while the cause of the failure holds.
void ClickWhileItFails(const FailedSave& failed, TImage* button) {
    std::optional<FileSizeLimit> limit;
    if (failed.FileSizeLimit >= 0)
        limit.emplace(failed.FileSizeLimit);
    Click(button);
}

class FailedSaves : public ProgramFixture, public testing::WithParamInterface<FailedSave> {};

void ExpectFailure(const FailedSave& failed, const Family& family,
                   const std::vector<ShownMessage>& messages) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Kind, failed.Kind);
    EXPECT_EQ(messages[0].Text, failed.Message);
    EXPECT_EQ(ReadFile(family.File), failed.Table);
}

TEST_P(FailedSaves, SayWhyWriteNothingAndStay) {
    const FailedSave& failed = GetParam();
    const Family family = FamilyOf(Difficulty::Medium);
    WriteFile(family.File, failed.Table);
    Play(family, 40);
    Powrot(family);
    Tak(family);
    Type(Control<TEdit>(family.NameEntry, "nameEdit"), "Ola");
    ClickWhileItFails(failed, Control<TImage>(family.NameEntry, "okButton"));
    ExpectFailure(failed, family, Messages);
    EXPECT_EQ(VisibleCaptions(), QStringList{"Wpisywanie imienia"});
    EXPECT_EQ(Control<TEdit>(family.NameEntry, "nameEdit")->text(), "Ola");

    failed.Then(family);
    EXPECT_EQ(VisibleCaptions(), QStringList{"Poziom Trudnosci"});
    if (failed.TableAfterwards.isNull())
        EXPECT_EQ(ReadFile(family.File), failed.Table);
    else
        EXPECT_EQ(ReadHighScores(family.GameDifficulty), ParseHighScores(failed.TableAfterwards));
}

const FailedSave FailedSaveTable[] = {
    {"DamagedTable",
     Damaged,
     -1,
     TMessageKind::Exception,
     "''2O'' is not a valid integer value",
     Anuluj,
     {}},
    {"FullDisk", Stored, 8192, TMessageKind::Message,
     "Nie udało się zapisać wyniku: przekroczony limit rozmiaru pliku", Ok,
     TableBytes({{"Ola", "40"}, {"A", "30"}, {"B", "20"}})},
};

INSTANTIATE_TEST_SUITE_P(NameEntry, FailedSaves, testing::ValuesIn(FailedSaveTable), CaseName());

TEST_F(NameEntry, TwoSavesInOneRunBothReachTheTable) {
    const Family family = FamilyOf(Difficulty::Easy);
    WriteFile(family.File, Stored);
    for (const auto& [points, name] : {std::pair{25, "Pierwsza"}, std::pair{40, "Druga"}}) {
        Play(family, points);
        GlowneMenu(family);
        Tak(family);
        Control<TEdit>(family.NameEntry, "nameEdit")->clear();
        Type(Control<TEdit>(family.NameEntry, "nameEdit"), name);
        Click(Control<TImage>(family.NameEntry, "okButton"));
    }
    EXPECT_EQ(ReadHighScores(Difficulty::Easy),
              Table({{"Druga", "40"}, {"A", "30"}, {"Pierwsza", "25"}}));
    EXPECT_EQ(Announced.filter("Wynik"),
              QStringList({"Wynik zapisany: miejsce 2.", "Wynik zapisany: miejsce 1."}));
}

TEST_F(NameEntry, ScoreThatDoesNotRankIsToldSo) {
    const Family family = FamilyOf(Difficulty::Medium);
    WriteFile(family.File, Stored);
    Play(family, 0);
    GlowneMenu(family);
    Tak(family);
    Click(Control<TImage>(family.NameEntry, "okButton"));
    EXPECT_EQ(Announced.filter("Wynik"), QStringList{"Wynik nie trafił do trzech najlepszych."});
}

// A table holds three digits; a game of a thousand points or more is stored as the most it holds.
TEST_F(NameEntry, ThousandPointsOrMoreAreStoredAs999) {
    const Family family = FamilyOf(Difficulty::Easy);
    WriteFile(family.File, Stored);
    OpenGame(family.GameDifficulty);
    GameState state = family.Game->Game().State();
    state.Points = 1234;
    family.Game->Restore(state);
    GlowneMenu(family);
    Tak(family);
    TypeName(family);
    Ok(family);
    EXPECT_EQ(ReadHighScores(Difficulty::Easy),
              Table({{ToCodePage("Żaneta"), "999"}, {"A", "30"}, {"B", "20"}}));
}

TEST_F(NameEntry, KeepsTheTypedNameForTheNextTime) {
    const Family family = FamilyOf(Difficulty::Hard);
    Play(family, 0);
    GlowneMenu(family);
    Tak(family);
    Type(Control<TEdit>(family.NameEntry, "nameEdit"), "Kuba");
    Click(Control<TImage>(family.NameEntry, "cancelButton"));
    Play(family, 0);
    GlowneMenu(family);
    Tak(family);
    EXPECT_EQ(Control<TEdit>(family.NameEntry, "nameEdit")->text(), "Kuba");
    EXPECT_EQ(family.NameEntry->focusWidget(), Control<TEdit>(family.NameEntry, "nameEdit"));
}

// Typed or pasted, a name box holds only what the score file reads back unchanged.
using NameBox = EachDifficulty;

TEST_P(NameBox, TakesNoNameMarkAndAtMostThirtyCharacters) {
    const Family family = FamilyOf(GetParam());
    for (TEdit* box : {Control<TEdit>(family.NameEntry, "nameEdit"),
                       Control<TEdit>(family.Congratulations, "nameEdit")}) {
        box->clear();
        Type(box, "Ala2Ola");
        EXPECT_EQ(box->text(), "AlaOla");
        box->clear();
        Type(box, QString(35, u'ż'));
        EXPECT_EQ(box->text(), QString(30, u'ż'));
        box->clear();
        QApplication::clipboard()->setText("Jan 2 Kowalski 2222 Wielki Wspaniały Trzeci");
        box->paste();
        EXPECT_EQ(box->text(), "Jan  Kowalski  Wielki Wspaniał");
        box->setCursorPosition(3);
        Type(box, "ek");
        EXPECT_EQ(box->text(), "Jan  Kowalski  Wielki Wspaniał");
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, NameBox,
                         testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         CaseName());

void Lose(const Family& f) {
    Type(f.Game, "qqqqqqqqqqqq");
}
void FinishTenthLevel(const Family& f) {
    ShowInBoxes(f.Game, {});
    PlaceLevel(f.Game, 10);
    SolveByKeys(f.Game);
}
void ZapiszWynikNameOk(const Family& f) {
    Click(Control<TImage>(WindowsOf(f.GameDifficulty).Lost, "saveScoreButton"));
    TypeName(f);
    Ok(f);
}
void CongratulationsNameOk(const Family& f) {
    Type(Control<TEdit>(f.Congratulations, "nameEdit"), "Żaneta");
    Click(Control<TImage>(f.Congratulations, "okButton"));
}
void CongratulationsOk(const Family& f) {
    Click(Control<TImage>(f.Congratulations, "okButton"));
}
QStringList TheNameEntry(const Family&) {
    return {"Wpisywanie imienia"};
}
QStringList TheGameAndCongratulations(const Family& f) {
    return Sorted({f.Game->Caption(), "GRATULACJE !!!"});
}

// Points that cannot be handed over are not left behind, and no save stores the older hand-off's
// 77 in their place: the game's own 17 or more go third, once the disk takes them.
class FailedHandOff : public ProgramFixture {
protected:
    const QString FullDisk = "Nie udało się zapisać wyniku: przekroczony limit rozmiaru pliku";
    const QByteArray Older = TableBytes({{"A", "90"}, {"B", "30"}, {"C", "10"}});

    // A game with 17 points and a letter on its board, over an older game's hand-off, and these
    // steps of it on a full disk: each says why it failed, and neither file changes.
    void PlayOnAFullDisk(const Family& family, std::initializer_list<Step> steps) {
        WriteFile(family.File, Older);
        WriteFile("www.txt", "77a");
        Play(family, 17);
        ShowInBoxes(family.Game, {"X"});
        {
            const FileSizeLimit fullDisk(0);
            for (const Step step : steps)
                step(family);
        }
        EXPECT_EQ(Messages.size(), steps.size());
        for (const ShownMessage& message : Messages)
            EXPECT_EQ(message.Text, FullDisk);
        EXPECT_EQ(ReadFile("www.txt"), "77a");
        EXPECT_EQ(ReadFile(family.File), Older);
    }
    ScoreTable SavedWith(int points) const {
        return Table(
            {{"A", "90"}, {"B", "30"}, {ToCodePage("Żaneta"), QByteArray::number(points)}});
    }
};

struct WayOut : NamedCase {
    Step Command;
};

class FailedHandOffOnLeaving : public FailedHandOff,
                               public testing::WithParamInterface<std::tuple<WayOut, Difficulty>> {
};

// The leave buttons keep the player in the game with the points, to try again; once the disk
// takes them, the same way out saves them.
TEST_P(FailedHandOffOnLeaving, KeepsThePlayerInTheGameWithThePoints) {
    const auto& [way, difficulty] = GetParam();
    const Family family = FamilyOf(difficulty);
    PlayOnAFullDisk(family, {way.Command});
    EXPECT_EQ(VisibleCaptions(), QStringList{family.Game->Caption()});
    EXPECT_EQ(Control<QLabel>(family.Game, "pointsLabel")->text(), "17");
    EXPECT_EQ(family.Game->Box(1)->text(), "X");
    way.Command(family);
    Tak(family);
    TypeName(family);
    Ok(family);
    EXPECT_EQ(Messages.size(), 1u);
    EXPECT_EQ(ReadHighScores(difficulty), SavedWith(17));
}

INSTANTIATE_TEST_SUITE_P(
    Scores, FailedHandOffOnLeaving,
    testing::Combine(testing::Values(WayOut{"GlowneMenu", GlowneMenu}, WayOut{"Powrot", Powrot}),
                     testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard)),
    CaseName());

// An end of the game that hands its points over, the save the player tries next, where that
// leaves the player while it fails, and how the player tries it again.
struct GameEnd : NamedCase {
    Step Command;
    Step Save;
    Step SaveAgain;
    QStringList (*Shown)(const Family&);
    bool SolvesAWord; // the end earns the points of a whole word first
};

class FailedHandOffAtTheEnd : public FailedHandOff,
                              public testing::WithParamInterface<std::tuple<GameEnd, Difficulty>> {
};

// After a loss or the last level, the save hands the points over itself; while it cannot, it says
// why, stores nothing and leaves the player where they were.
TEST_P(FailedHandOffAtTheEnd, SaveHandsTheGamesOwnPointsOverOnceItCan) {
    const auto& [end, difficulty] = GetParam();
    const Family family = FamilyOf(difficulty);
    PlayOnAFullDisk(family, {end.Command, end.Save});
    EXPECT_EQ(Sorted(VisibleCaptions()), end.Shown(family));
    end.SaveAgain(family);
    EXPECT_EQ(Messages.size(), 2u);
    EXPECT_EQ(ReadHighScores(difficulty),
              SavedWith(17 + (end.SolvesAWord ? WordLength(difficulty) : 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Scores, FailedHandOffAtTheEnd,
    testing::Combine(testing::Values(GameEnd{"Loss", Lose, ZapiszWynikNameOk, Ok, TheNameEntry,
                                             false},
                                     GameEnd{"TenthLevel", FinishTenthLevel, CongratulationsNameOk,
                                             CongratulationsOk, TheGameAndCongratulations, true}),
                     testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard)),
    CaseName());

using Congratulations = EachDifficulty;

// Plays the word of level "10" to its end, which hands the points over and opens the window
// beside the game; returns the points handed over.
QByteArray FinishGame(const Family& family) {
    Play(family, 35);
    PlaceLevel(family.Game, 10);
    SolveByKeys(family.Game);
    return Control<QLabel>(family.Game, "pointsLabel")->text().toLatin1();
}

TEST_P(Congratulations, OkSavesEndsTheGameAndLeavesOnlyTheMainMenu) {
    const Family family = FamilyOf(GetParam());
    WriteFile(family.File, Stored);
    const QByteArray points = FinishGame(family);
    ASSERT_TRUE(family.Congratulations->isVisible());
    ShowInBoxes(family.Game, {"X"});
    Type(Control<TEdit>(family.Congratulations, "nameEdit"), "Świętosław");
    Click(Control<TImage>(family.Congratulations, "okButton"));
    EXPECT_EQ(ReadHighScores(family.GameDifficulty),
              Table({{ToCodePage("Świętosław"), points}, {"A", "30"}, {"B", "20"}}));
    EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
    EXPECT_EQ(Application->ActiveForm(), Windows().MainMenu);
    EXPECT_EQ(family.Game->Box(1)->text(), "");
    EXPECT_TRUE(Messages.empty());
    // The congratulations speak for the last word; then the save says where the score went.
    const QString difficulty =
        Control<TImage>(family.Congratulations, "difficultyPicture")->accessibleName();
    ASSERT_GE(Announced.size(), 2);
    EXPECT_EQ(Announced.mid(Announced.size() - 2),
              QStringList({"Gratulacje! Ukończyłeś grę na poziomie " + difficulty + ".",
                           "Wynik zapisany: miejsce 1."}));
}

TEST_P(Congratulations, EmptyNameIsStoredAsAnEmptyEntry) {
    const Family family = FamilyOf(GetParam());
    WriteFile(family.File, Stored);
    const QByteArray points = FinishGame(family);
    Control<TEdit>(family.Congratulations, "nameEdit")->clear();
    Click(Control<TImage>(family.Congratulations, "okButton"));
    EXPECT_EQ(ReadHighScores(family.GameDifficulty),
              Table({{"", points}, {"A", "30"}, {"B", "20"}}));
}

using CongratulationsLayout = ProgramFixture;

// The larger names of Medium and Hard push the banners and everything under them by eight pixels;
// the OK button stays where it is.
TEST_F(CongratulationsLayout, ControlsStandWhereTheirDifficultyPutsThem) {
    struct Row {
        Difficulty GameDifficulty;
        int BannerLeft;
        int FinishedTop;
        QRect Name;
        QString Picture;
        int PromptTop;
        int NameBoxTop;
    };
    const Row rows[] = {
        {Difficulty::Easy, 40, 112, {216, 192, 195, 66}, "big_latwy", 272, 296},
        {Difficulty::Medium, 48, 120, {216, 200, 205, 74}, "big_sredni", 280, 304},
        {Difficulty::Hard, 48, 120, {216, 200, 229, 66}, "big_trudny", 280, 304},
    };
    for (const Row& row : rows) {
        const TCongratulationsWindow* window = FamilyOf(row.GameDifficulty).Congratulations;
        SCOPED_TRACE(row.Picture.toStdString());
        EXPECT_EQ(Control<TImage>(window, "congratulationsBanner")->geometry(),
                  QRect(row.BannerLeft, 0, 597, 117));
        EXPECT_EQ(Control<TImage>(window, "finishedBanner")->geometry(),
                  QRect(0, row.FinishedTop, 671, 79));
        EXPECT_EQ(Control<TImage>(window, "difficultyPicture")->geometry(), row.Name);
        EXPECT_EQ(Control<TImage>(window, "difficultyPicture")->Picture(), row.Picture);
        EXPECT_EQ(Control<TLabel>(window, "promptLabel")->pos(), QPoint(256, row.PromptTop));
        EXPECT_EQ(Control<TEdit>(window, "nameEdit")->geometry(),
                  QRect(256, row.NameBoxTop, 121, 21));
        EXPECT_EQ(Control<TImage>(window, "okButton")->geometry(), QRect(245, 336, 142, 32));
    }
}

class FailedFinalSave : public ProgramFixture,
                        public testing::WithParamInterface<std::tuple<FailedSave, Difficulty>> {};

// A final save that fails leaves the game window and the congratulations window as they were.
TEST_P(FailedFinalSave, SaysWhyAndLeavesEverythingAsItWas) {
    const auto& [failed, difficulty] = GetParam();
    const Family family = FamilyOf(difficulty);
    WriteFile(family.File, failed.Table);
    const QByteArray points = FinishGame(family);
    Type(Control<TEdit>(family.Congratulations, "nameEdit"), "Ola");
    ClickWhileItFails(failed, Control<TImage>(family.Congratulations, "okButton"));
    ExpectFailure(failed, family, Messages);
    EXPECT_EQ(Sorted(VisibleCaptions()), Sorted({family.Game->Caption(), "GRATULACJE !!!"}));
    EXPECT_EQ(Control<QLabel>(family.Game, "pointsLabel")->text().toLatin1(), points);
}

INSTANTIATE_TEST_SUITE_P(Scores, FailedFinalSave,
                         testing::Combine(testing::ValuesIn(FailedSaveTable),
                                          testing::Values(Difficulty::Easy, Difficulty::Medium,
                                                          Difficulty::Hard)),
                         CaseName());

INSTANTIATE_TEST_SUITE_P(Scores, Congratulations,
                         testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         CaseName());

} // namespace
