#include "NamedCase.h"
#include "ProgramFixture.h"

#include "app/AboutWindow.h"
#include "app/MainMenu.h"
#include "app/DifficultyWindow.h"
#include "game/Sredni.h"
#include "game/Trudny.h"
#include "game/Unit3.h"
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
     [] { Click(Control<TImage>(Form1, "Image2")); },
     {"Poziom Trudnosci"},
     [] { return static_cast<TForm*>(Form2); }},
    {"WynikiShowsViewer",
     [] { Click(Control<TImage>(Form1, "Image6")); },
     {"Wyniki"},
     [] { return static_cast<TForm*>(Form9); }},
    {"AutorzyKeepsMainMenu",
     [] { Click(Control<TImage>(Form1, "Image4")); },
     {"Quellow", "Autorzy"},
     [] { return static_cast<TForm*>(Form13); }},
    {"AutorzyTwiceKeepsOneAboutWindow",
     [] {
         Click(Control<TImage>(Form1, "Image4"));
         Click(Control<TImage>(Form1, "Image4"));
     },
     {"Quellow", "Autorzy"},
     [] { return static_cast<TForm*>(Form13); }},
    {"LatwyShowsEasyGame",
     [] {
         Click(Control<TImage>(Form1, "Image2"));
         Click(Control<TImage>(Form2, "Image2"));
     },
     {"Nowa Gra << Łatwy >>"},
     [] { return static_cast<TForm*>(Form3); }},
    {"SredniShowsMediumGame",
     [] {
         Click(Control<TImage>(Form1, "Image2"));
         Click(Control<TImage>(Form2, "Image3"));
     },
     {"Nowa gra << Średni >>"},
     [] { return static_cast<TForm*>(Form4); }},
    {"TrudnyShowsHardGame",
     [] {
         Click(Control<TImage>(Form1, "Image2"));
         Click(Control<TImage>(Form2, "Image4"));
     },
     {"Nowa gra << Trudny >>"},
     [] { return static_cast<TForm*>(Form5); }},
    {"PowrotReturnsToMainMenu",
     [] {
         Click(Control<TImage>(Form1, "Image2"));
         Click(Control<TImage>(Form2, "Image5"));
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Form1); }},
    {"SystemCloseOfDifficultyReturnsToMainMenu",
     [] {
         Click(Control<TImage>(Form1, "Image2"));
         Form2->close();
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Form1); }},
    {"ZamknijHidesAboutAndMainMenuBecomesActive",
     [] {
         Click(Control<TImage>(Form1, "Image4"));
         Click(Control<TImage>(Form13, "Image3"));
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Form1); }},
    {"AboutCloseBoxShowsMainMenu",
     [] {
         Click(Control<TImage>(Form1, "Image4"));
         Form13->close();
     },
     {"Quellow"},
     [] { return static_cast<TForm*>(Form1); }},
    {"WyjscieEndsTheProgram", [] { Click(Control<TImage>(Form1, "Image5")); }, {}, {}, true},
    {"MainMenuCloseBoxEndsTheProgramEvenWithAboutOpen",
     [] {
         Click(Control<TImage>(Form1, "Image4"));
         Form1->close();
     },
     {},
     {},
     true},
    {"WyjscieWithAboutOpenEndsTheProgram",
     [] {
         Click(Control<TImage>(Form1, "Image4"));
         Click(Control<TImage>(Form1, "Image5"));
     },
     {},
     {},
     true},
};

INSTANTIATE_TEST_SUITE_P(Menus, MenuNavigation, testing::ValuesIn(Routes), CaseName());

} // namespace
