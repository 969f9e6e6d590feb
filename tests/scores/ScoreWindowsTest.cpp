#include "ProgramFixture.h"
#include "ScoreFileSupport.h"

#include "app/Quellow.h"
#include "app/poziom_trudnosci.h"
#include "game/GameForm.h"
#include "game/Sredni.h"
#include "game/Trudny.h"
#include "game/Unit3.h"
#include "scores/Koniec.h"
#include "scores/Koniec_Sredni.h"
#include "scores/Koniec_Trudny.h"
#include "scores/Zapisanie_wyniku.h"
#include "scores/Zapisanie_wyniku_Sredni.h"
#include "scores/Zapisanie_wyniku_Trudny.h"
#include "scores/pytanie_o_zapisanie.h"
#include "scores/pytanie_o_zapisanie_Sredni.h"
#include "scores/pytanie_o_zapisanie_Trudny.h"
#include "toolkit/Controls.h"
#include "toolkit/Text.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>
#include <functional>

namespace {

// The windows a score passes through in one difficulty.
struct Family {
    Difficulty Level;
    TGameForm* Game;
    TSaveQuestionForm* Question;
    TNameEntryForm* NameEntry;
    TCongratulationsForm* Congratulations;
    QString File;
};

Family FamilyOf(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return {difficulty, Form3, Form7, Form8, Form11, "High1.txt"};
    case Difficulty::Medium:
        return {difficulty, Form4, Form14, Form15, Form12, "High2.txt"};
    case Difficulty::Hard:
        break;
    }
    return {difficulty, Form5, Form19, Form20, Form22, "High3.txt"};
}

const char* NameOf(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return "Easy";
    case Difficulty::Medium:
        return "Medium";
    case Difficulty::Hard:
        break;
    }
    return "Hard";
}

const QByteArray Stored = TableBytes({{"A", "30"}, {"B", "20"}, {"C", "10"}});

// Starts a game of the family from the main menu, as the player does, with that many points.
void Play(const Family& family, int points) {
    Click(Form1->Image2);
    TImage* start[] = {Form2->Image2, Form2->Image3, Form2->Image4};
    Click(start[static_cast<int>(family.Level) - 1]);
    for (int i = 0; i < points; ++i)
        family.Game->AddPoint();
}

void GlowneMenu(const Family& family) {
    Click(family.Game->Image3);
}
void Powrot(const Family& family) {
    Click(family.Game->Image2);
}

QStringList Sorted(QStringList captions) {
    captions.sort();
    return captions;
}

// One road through the save windows, from the game window back to where the player lands.
struct SaveRoute {
    const char* Name;
    std::function<void(const Family&)> Steps;
    std::function<QStringList(const Family&)> Visible;
    bool Saves;
};

void PrintTo(const SaveRoute& route, std::ostream* os) {
    *os << route.Name;
}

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
    route.Steps(family);
    EXPECT_EQ(Sorted(VisibleCaptions()), Sorted(route.Visible(family)));
    if (route.Saves)
        EXPECT_EQ(ReadHighScores(difficulty),
                  Table({{"A", "30"}, {"B", "20"}, {ToCodePage("Żaneta"), "17"}}));
    else
        EXPECT_EQ(ReadFile(family.File), Stored);
    EXPECT_TRUE(Messages.empty());
}

QStringList MainMenu(const Family&) {
    return {"Quellow"};
}
QStringList DifficultyWindow(const Family&) {
    return {"Poziom Trudnosci"};
}

const SaveRoute SaveRouteTable[] = {
    {"GlowneMenuThenNie",
     [](const Family& f) {
         GlowneMenu(f);
         Click(f.Question->Image2);
     },
     MainMenu, false},
    {"PowrotThenNie",
     [](const Family& f) {
         Powrot(f);
         Click(f.Question->Image2);
     },
     DifficultyWindow, false},
    {"GlowneMenuThenTakShowsNameEntryBesideTheGame",
     [](const Family& f) {
         GlowneMenu(f);
         Click(f.Question->Image1);
     },
     [](const Family& f) {
         return QStringList{f.Game->Caption(), "Wpisywanie imienia"};
     },
     false},
    {"GlowneMenuThenTakNameOk",
     [](const Family& f) {
         GlowneMenu(f);
         Click(f.Question->Image1);
         Type(f.NameEntry->Edit1, "Żaneta");
         Click(f.NameEntry->Image1);
     },
     MainMenu, true},
    {"PowrotThenTakNameOk",
     [](const Family& f) {
         Powrot(f);
         Click(f.Question->Image1);
         Type(f.NameEntry->Edit1, "Żaneta");
         Click(f.NameEntry->Image1);
     },
     DifficultyWindow, true},
    {"GlowneMenuThenTakAnuluj",
     [](const Family& f) {
         GlowneMenu(f);
         Click(f.Question->Image1);
         Type(f.NameEntry->Edit1, "Żaneta");
         Click(f.NameEntry->Image2);
     },
     MainMenu, false},
    {"PowrotThenTakAnuluj",
     [](const Family& f) {
         Powrot(f);
         Click(f.Question->Image1);
         Click(f.NameEntry->Image2);
     },
     DifficultyWindow, false},
    // Nothing else would be left on the screen, so the close brings the main menu.
    {"PowrotThenCloseBoxOfQuestion",
     [](const Family& f) {
         Powrot(f);
         f.Question->close();
     },
     MainMenu, false},
    {"GlowneMenuThenCloseBoxOfQuestionLeavesTheGame",
     [](const Family& f) {
         GlowneMenu(f);
         f.Question->close();
     },
     [](const Family& f) { return QStringList{f.Game->Caption()}; }, false},
    {"GlowneMenuTakThenCloseBoxOfNameEntryLeavesTheGame",
     [](const Family& f) {
         GlowneMenu(f);
         Click(f.Question->Image1);
         f.NameEntry->close();
     },
     [](const Family& f) { return QStringList{f.Game->Caption()}; }, false},
};

INSTANTIATE_TEST_SUITE_P(Scores, SaveRoutes,
                         testing::Combine(testing::ValuesIn(SaveRouteTable),
                                          testing::Values(Difficulty::Easy, Difficulty::Medium,
                                                          Difficulty::Hard)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    NameOf(std::get<1>(info.param));
                         });

using NameEntry = ProgramFixture;

const QByteArray Damaged = TableBytes({{"A", "30"}, {"B", "2O"}, {"C", "10"}});

TEST_F(NameEntry, FailedConversionShowsTheErrorWritesNothingAndStays) {
    const Family family = FamilyOf(Difficulty::Medium);
    WriteFile(family.File, Damaged);
    Play(family, 5);
    Powrot(family);
    Click(family.Question->Image1);
    Type(family.NameEntry->Edit1, "Ola");
    Click(family.NameEntry->Image1);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Kind, TMessageKind::Exception);
    EXPECT_EQ(Messages[0].Text, "''2O'' is not a valid integer value");
    EXPECT_EQ(ReadFile(family.File), Damaged);
    EXPECT_EQ(VisibleCaptions(), QStringList{"Wpisywanie imienia"});
    EXPECT_EQ(family.NameEntry->Edit1->Text(), "Ola");

    Click(family.NameEntry->Image2);
    EXPECT_EQ(VisibleCaptions(), QStringList{"Poziom Trudnosci"});
}

TEST_F(NameEntry, TwoSavesInOneRunBothReachTheTable) {
    const Family family = FamilyOf(Difficulty::Easy);
    WriteFile(family.File, Stored);
    for (const auto& [points, name] : {std::pair{25, "Pierwsza"}, std::pair{40, "Druga"}}) {
        Play(family, points);
        GlowneMenu(family);
        Click(family.Question->Image1);
        family.NameEntry->Edit1->clear();
        Type(family.NameEntry->Edit1, name);
        Click(family.NameEntry->Image1);
    }
    EXPECT_EQ(ReadHighScores(Difficulty::Easy),
              Table({{"Druga", "40"}, {"A", "30"}, {"Pierwsza", "25"}}));
}

TEST_F(NameEntry, KeepsTheTypedNameForTheNextTime) {
    const Family family = FamilyOf(Difficulty::Hard);
    Play(family, 0);
    GlowneMenu(family);
    Click(family.Question->Image1);
    Type(family.NameEntry->Edit1, "Kuba");
    Click(family.NameEntry->Image2);
    Play(family, 0);
    GlowneMenu(family);
    Click(family.Question->Image1);
    EXPECT_EQ(family.NameEntry->Edit1->Text(), "Kuba");
    EXPECT_EQ(family.NameEntry->focusWidget(), family.NameEntry->Edit1);
}

// Typed or pasted, a name box holds only what the score file reads back unchanged.
class NameBox : public ProgramFixture, public testing::WithParamInterface<Difficulty> {};

TEST_P(NameBox, TakesNoNameMarkAndAtMostThirtyCharacters) {
    const Family family = FamilyOf(GetParam());
    for (TEdit* box : {static_cast<TEdit*>(family.NameEntry->Edit1),
                       static_cast<TEdit*>(family.Congratulations->Edit1)}) {
        box->clear();
        Type(box, "Ala2Ola");
        EXPECT_EQ(box->Text(), "AlaOla");
        box->clear();
        Type(box, QString(35, u'ż'));
        EXPECT_EQ(box->Text(), QString(30, u'ż'));
        box->clear();
        QApplication::clipboard()->setText("Jan 2 Kowalski 2222 Wielki Wspaniały Trzeci");
        box->paste();
        EXPECT_EQ(box->Text(), "Jan  Kowalski  Wielki Wspaniał");
        box->setCursorPosition(3);
        Type(box, "ek");
        EXPECT_EQ(box->Text(), "Jan  Kowalski  Wielki Wspaniał");
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, NameBox,
                         testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

class Congratulations : public ProgramFixture, public testing::WithParamInterface<Difficulty> {};

// The window opens beside the game when its tenth level is done.
void FinishGame(const Family& family) {
    Play(family, 3);
    family.Congratulations->Show();
}

TEST_P(Congratulations, OkSavesEndsTheGameAndLeavesOnlyTheMainMenu) {
    const Family family = FamilyOf(GetParam());
    WriteFile(family.File, Stored);
    WriteFile("www.txt", "40a");
    FinishGame(family);
    family.Game->Box(1)->setText("X");
    Type(family.Congratulations->Edit1, "Świętosław");
    Click(family.Congratulations->Image4);
    EXPECT_EQ(ReadHighScores(family.Level),
              Table({{ToCodePage("Świętosław"), "40"}, {"A", "30"}, {"B", "20"}}));
    EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
    EXPECT_EQ(Application->ActiveForm(), Form1);
    EXPECT_EQ(family.Game->Box(1)->text(), "");
    EXPECT_TRUE(Messages.empty());
}

TEST_P(Congratulations, FailedConversionLeavesEverythingAsItWas) {
    const Family family = FamilyOf(GetParam());
    WriteFile(family.File, Damaged);
    WriteFile("www.txt", "40a");
    FinishGame(family);
    Type(family.Congratulations->Edit1, "Ola");
    Click(family.Congratulations->Image4);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, "''2O'' is not a valid integer value");
    EXPECT_EQ(ReadFile(family.File), Damaged);
    EXPECT_EQ(Sorted(VisibleCaptions()), Sorted({family.Game->Caption(), "GRATULACJE !!!"}));
    EXPECT_EQ(family.Game->Points, 3);
}

TEST_P(Congratulations, EmptyNameIsStoredAsAnEmptyEntry) {
    const Family family = FamilyOf(GetParam());
    WriteFile(family.File, Stored);
    WriteFile("www.txt", "15a");
    FinishGame(family);
    family.Congratulations->Edit1->clear();
    Click(family.Congratulations->Image4);
    EXPECT_EQ(ReadHighScores(family.Level), Table({{"A", "30"}, {"B", "20"}, {"", "15"}}));
}

INSTANTIATE_TEST_SUITE_P(Scores, Congratulations,
                         testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

} // namespace
