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
    std::function<void()> Steps;
    QStringList Visible;
    std::function<TForm*()> Active;
    bool EndsProgram = false;
};

class MenuNavigation : public ProgramFixture, public testing::WithParamInterface<Route> {};

TEST_P(MenuNavigation, ShowsAndHidesTheRightWindows) {
    const Route& route = GetParam();
    route.Steps();
    EXPECT_EQ(Application->Terminated(), route.EndsProgram);
    // The windows of an ended program go with it; what they showed last is no one's concern.
    if (route.EndsProgram)
        return;
    EXPECT_EQ(VisibleCaptions(), route.Visible);
    EXPECT_EQ(Application->ActiveForm(), route.Active());
}

const Route Routes[] = {
    {"NowaGraShowsDifficulty",
     [] { Click(Control<TImage>(Windows().MainMenu, "Image2")); },
     {"Poziom Trudnosci"},
     [] { return static_cast<TForm*>(Windows().DifficultyChoice); }},
    {"WynikiShowsViewer",
     [] { Click(Control<TImage>(Windows().MainMenu, "Image6")); },
     {"Wyniki"},
     [] { return static_cast<TForm*>(Windows().HighScores); }},
    {"AutorzyKeepsMainMenu",
     [] { Click(Control<TImage>(Windows().MainMenu, "Image4")); },
     {"Quellow", "Autorzy"},
     [] { return static_cast<TForm*>(Windows().About); }},
    {"AutorzyTwiceKeepsOneAboutWindow",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "Image4"));
         Click(Control<TImage>(Windows().MainMenu, "Image4"));
     },
     {"Quellow", "Autorzy"},
     [] { return static_cast<TForm*>(Windows().About); }},
    {"LatwyShowsEasyGame",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "Image2"));
         Click(Control<TImage>(Windows().DifficultyChoice, "Image2"));
     },
     {"Nowa Gra << Łatwy >>"},
     [] { return static_cast<TForm*>(Windows().Of(Difficulty::Easy).Game); }},
    {"SredniShowsMediumGame",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "Image2"));
         Click(Control<TImage>(Windows().DifficultyChoice, "Image3"));
     },
     {"Nowa gra << Średni >>"},
     [] { return static_cast<TForm*>(Windows().Of(Difficulty::Medium).Game); }},
    {"TrudnyShowsHardGame",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "Image2"));
         Click(Control<TImage>(Windows().DifficultyChoice, "Image4"));
     },
     {"Nowa gra << Trudny >>"},
     [] { return static_cast<TForm*>(Windows().Of(Difficulty::Hard).Game); }},
    {"PowrotReturnsToMainMenu",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "Image2"));
         Click(Control<TImage>(Windows().DifficultyChoice, "Image5"));
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Windows().MainMenu); }},
    {"SystemCloseOfDifficultyReturnsToMainMenu",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "Image2"));
         Windows().DifficultyChoice->close();
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Windows().MainMenu); }},
    {"ZamknijHidesAboutAndMainMenuBecomesActive",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "Image4"));
         Click(Control<TImage>(Windows().About, "Image3"));
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Windows().MainMenu); }},
    {"AboutCloseBoxShowsMainMenu",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "Image4"));
         Windows().About->close();
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Windows().MainMenu); }},
    {"WyjscieEndsTheProgram",
     [] { Click(Control<TImage>(Windows().MainMenu, "Image5")); },
     {},
     {},
     true},
    {"MainMenuCloseBoxEndsTheProgramEvenWithAboutOpen",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "Image4"));
         Windows().MainMenu->close();
     },
     {},
     {},
     true},
    {"WyjscieWithAboutOpenEndsTheProgram",
     [] {
         Click(Control<TImage>(Windows().MainMenu, "Image4"));
         Click(Control<TImage>(Windows().MainMenu, "Image5"));
     },
     {},
     {},
     true},
};

INSTANTIATE_TEST_SUITE_P(Menus, MenuNavigation, testing::ValuesIn(Routes), CaseName());

} // namespace
