#include "ProgramFixture.h"

#include "app/Autorzy.h"
#include "app/Quellow.h"
#include "app/poziom_trudnosci.h"
#include "game/Sredni.h"
#include "game/Trudny.h"
#include "game/Unit3.h"
#include "scores/Wyniki.h"
#include "toolkit/Controls.h"

#include <functional>

namespace {

// One row of the menus' screen flow: what the player does, what is on the screen afterwards,
// and which window has become the active one.
struct Route {
    const char* Name;
    std::function<void()> Steps;
    QStringList Visible;
    std::function<TForm*()> Active;
};

void PrintTo(const Route& route, std::ostream* os) { *os << route.Name; }

class MenuNavigation : public ProgramFixture, public testing::WithParamInterface<Route> {};

TEST_P(MenuNavigation, ShowsAndHidesTheRightWindows) {
    GetParam().Steps();
    EXPECT_EQ(VisibleCaptions(), GetParam().Visible);
    EXPECT_EQ(Application->ActiveForm(), GetParam().Active());
    EXPECT_FALSE(Application->Terminated());
}

const Route Routes[] = {
    {"NowaGraShowsDifficulty", [] { Click(Form1->Image2); }, {"Poziom Trudnosci"},
     [] { return static_cast<TForm*>(Form2); }},
    {"WynikiShowsViewer", [] { Click(Form1->Image6); }, {"Wyniki"},
     [] { return static_cast<TForm*>(Form9); }},
    {"AutorzyKeepsMainMenu", [] { Click(Form1->Image4); }, {"Quellow", "Autorzy"},
     [] { return static_cast<TForm*>(Form13); }},
    {"AutorzyTwiceKeepsOneAboutWindow",
     [] {
         Click(Form1->Image4);
         Click(Form1->Image4);
     },
     {"Quellow", "Autorzy"}, [] { return static_cast<TForm*>(Form13); }},
    {"LatwyShowsEasyGame",
     [] {
         Click(Form1->Image2);
         Click(Form2->Image2);
     },
     {"Nowa Gra << Łatwy >>"}, [] { return static_cast<TForm*>(Form3); }},
    {"SredniShowsMediumGame",
     [] {
         Click(Form1->Image2);
         Click(Form2->Image3);
     },
     {"Nowa gra << Średni >>"}, [] { return static_cast<TForm*>(Form4); }},
    {"TrudnyShowsHardGame",
     [] {
         Click(Form1->Image2);
         Click(Form2->Image4);
     },
     {"Nowa gra << Trudny >>"}, [] { return static_cast<TForm*>(Form5); }},
    {"PowrotReturnsToMainMenu",
     [] {
         Click(Form1->Image2);
         Click(Form2->Image5);
     },
     {"Quellow"}, [] { return static_cast<TForm*>(Form1); }},
    {"SystemCloseOfDifficultyReturnsToMainMenu",
     [] {
         Click(Form1->Image2);
         Form2->close();
     },
     {"Quellow"}, [] { return static_cast<TForm*>(Form1); }},
    {"ZamknijHidesAboutAndMainMenuBecomesActive",
     [] {
         Click(Form1->Image4);
         Click(Form13->Image3);
     },
     {"Quellow"}, [] { return static_cast<TForm*>(Form1); }},
    {"AboutCloseBoxShowsMainMenu",
     [] {
         Click(Form1->Image4);
         Form13->close();
     },
     {"Quellow"}, [] { return static_cast<TForm*>(Form1); }},
};

INSTANTIATE_TEST_SUITE_P(Menus, MenuNavigation, testing::ValuesIn(Routes),
                         [](const auto& info) { return std::string(info.param.Name); });

using ProgramEnd = ProgramFixture;

TEST_F(ProgramEnd, WyjscieEndsTheProgram) {
    Click(Form1->Image5);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(ProgramEnd, MainMenuCloseBoxEndsTheProgramEvenWithAboutOpen) {
    Click(Form1->Image4);
    Form1->close();
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(ProgramEnd, WyjscieWithAboutOpenEndsTheProgram) {
    Click(Form1->Image4);
    Click(Form1->Image5);
    EXPECT_TRUE(Application->Terminated());
}

}  // namespace
