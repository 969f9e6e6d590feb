/*
 * Walks the menus by table: each row clicks its way from the main menu, and one parameterised test
 * then checks whether the program has ended, which windows show and which one is active.
 * ProgramFixture starts a new program for every row, so no route depends on the one before it.
 */
#include "NamedCase.h"
#include "ProgramFixture.h"

#include "app/AboutWindow.h"
#include "app/DifficultyWindow.h"
#include "app/MainMenu.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "scores/HighScoreWindow.h"
#include "toolkit/Controls.h"

#include <functional>

namespace {

// One row of the menus' screen flow: what the player does, whether that ends the program, and
// otherwise what is on the screen afterwards and which window has become the active one.
struct Route : NamedCase {
    // A function, as are the active windows below, because the table is built before any window
    // exists; the windows are looked up only when the test runs.
    std::function<void()> Steps;
    // Captions in the order the windows were created, not opened, and the comparison is exact: one
    // window too many fails as well.
    QStringList Visible;
    // Empty in rows that end the program. Calling an empty std::function throws, so the test must
    // return before it gets here.
    std::function<TForm*()> Active;
    bool EndsProgram = false;
};

class MenuNavigation : public ProgramFixture, public testing::WithParamInterface<Route> {};

TEST_P(MenuNavigation, ShowsAndHidesTheRightWindows) {
    const Route& route = GetParam();
    route.Steps();
    // Checked for every row, so a route that ends the program by mistake is caught too.
    EXPECT_EQ(Application->Terminated(), route.EndsProgram);
    // The windows of an ended program go with it; what they showed last is no one's concern.
    if (route.EndsProgram)
        return;
    EXPECT_EQ(VisibleCaptions(), route.Visible);
    EXPECT_EQ(Application->ActiveForm(), route.Active());
}

// The first string of a row fills its NamedCase base and becomes part of the test's name, so it
// must be unique here and hold only letters, digits and underscores.
const Route Routes[] = {
    {"NowaGraShowsDifficulty",
     [] { Click(Control<TImage>(Windows().MainMenu, "newGameButton")); },
     {"Poziom Trudnosci"},
     [] { return static_cast<TForm*>(Windows().DifficultyChoice); }},
    {"WynikiShowsViewer",
     [] { Click(Control<TImage>(Windows().MainMenu, "highScoresButton")); },
     {"Wyniki"},
     [] { return static_cast<TForm*>(Windows().HighScores); }},
    {"AutorzyKeepsMainMenu",
     [] { Click(Control<TImage>(Windows().MainMenu, "aboutButton")); },
     {"Quellow", "Autorzy"},
     [] { return static_cast<TForm*>(Windows().About); }},
    {"AutorzyTwiceKeepsOneAboutWindow",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "aboutButton"));
         // The second click meets a window that is already open; the same two captions have to
         // remain.
         Click(Control<TImage>(Windows().MainMenu, "aboutButton"));
     },
     {"Quellow", "Autorzy"},
     [] { return static_cast<TForm*>(Windows().About); }},
    {"LatwyShowsEasyGame",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "newGameButton"));
         Click(Control<TImage>(Windows().DifficultyChoice, "easyButton"));
     },
     {"Nowa Gra << Łatwy >>"},
     [] { return static_cast<TForm*>(Windows().Of(Difficulty::Easy).Game); }},
    {"SredniShowsMediumGame",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "newGameButton"));
         Click(Control<TImage>(Windows().DifficultyChoice, "mediumButton"));
     },
     {"Nowa gra << Średni >>"},
     [] { return static_cast<TForm*>(Windows().Of(Difficulty::Medium).Game); }},
    {"TrudnyShowsHardGame",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "newGameButton"));
         Click(Control<TImage>(Windows().DifficultyChoice, "hardButton"));
     },
     {"Nowa gra << Trudny >>"},
     [] { return static_cast<TForm*>(Windows().Of(Difficulty::Hard).Game); }},
    {"PowrotReturnsToMainMenu",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "newGameButton"));
         Click(Control<TImage>(Windows().DifficultyChoice, "backButton"));
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Windows().MainMenu); }},
    {"SystemCloseOfDifficultyReturnsToMainMenu",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "newGameButton"));
         // Goes through the window's close event, as its title bar does, and must end where the
         // back button does.
         Windows().DifficultyChoice->close();
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Windows().MainMenu); }},
    {"ZamknijHidesAboutAndMainMenuBecomesActive",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "aboutButton"));
         Click(Control<TImage>(Windows().About, "closeButton"));
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Windows().MainMenu); }},
    {"AboutCloseBoxShowsMainMenu",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "aboutButton"));
         Windows().About->close();
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Windows().MainMenu); }},
    {"WyjscieEndsTheProgram",
     [] { Click(Control<TImage>(Windows().MainMenu, "exitButton")); },
     {},
     {},
     true},
    {"MainMenuCloseBoxEndsTheProgramEvenWithAboutOpen",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "aboutButton"));
         // The other window is still open here, so the end cannot wait for the last window to
         // close.
         Windows().MainMenu->close();
     },
     {},
     {},
     true},
    {"WyjscieWithAboutOpenEndsTheProgram",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "aboutButton"));
         // The same end by way of the button instead of the close box.
         Click(Control<TImage>(Windows().MainMenu, "exitButton"));
     },
     {},
     {},
     true},
};

// A row's full name reads, for example,
// Menus/MenuNavigation.ShowsAndHidesTheRightWindows/LatwyShowsEasyGame.
INSTANTIATE_TEST_SUITE_P(Menus, MenuNavigation, testing::ValuesIn(Routes), CaseName());

} // namespace
