#include "ProgramFixture.h"

#include "app/AboutWindow.h"
#include "app/MainMenu.h"
#include "app/DifficultyWindow.h"
#include "game/Przegrales.h"
#include "game/Przegrales_Srednie.h"
#include "game/Przegrales_Trudny.h"
#include "game/Sredni.h"
#include "game/Trudny.h"
#include "game/Unit3.h"
#include "game/Znam_haslo.h"
#include "game/Znam_haslo_Sredni.h"
#include "game/Znam_haslo_Trudny.h"
#include "scores/Koniec.h"
#include "scores/Koniec_Sredni.h"
#include "scores/Koniec_Trudny.h"
#include "scores/HighScoreWindow.h"
#include "scores/Zapisanie_wyniku.h"
#include "scores/Zapisanie_wyniku_Sredni.h"
#include "scores/Zapisanie_wyniku_Trudny.h"
#include "scores/pytanie_o_zapisanie.h"
#include "scores/pytanie_o_zapisanie_Sredni.h"
#include "scores/pytanie_o_zapisanie_Trudny.h"
#include "toolkit/Controls.h"

#include <QApplication>
#include <QGuiApplication>

using StartupTest = ProgramFixture;

TEST_F(StartupTest, OnlyTheMainMenuIsVisibleAndTheTaskBarNamesTheGame) {
    EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Application->ActiveForm(), Form1);
    EXPECT_EQ(QCoreApplication::applicationName(), "Wradolenka");
    EXPECT_EQ(Application->Title(), "Wradolenka");
}

// The designed order of creation, Form12 after Form17 rather than in numeric order, and each
// window's caption.
TEST_F(StartupTest, WindowsAreCreatedInTheFixedOrderWithTheirCaptions) {
    const std::vector<std::pair<TForm*, QString>> expected = {
        {Form1, "Quellow"},
        {Form2, "Poziom Trudnosci"},
        {Form3, "Nowa Gra << Łatwy >>"},
        {Form4, "Nowa gra << Średni >>"},
        {Form5, "Nowa gra << Trudny >>"},
        {Form6, "Znam hasło"},
        {Form7, "Zapisanie wyniku"},
        {Form8, "Wpisywanie imienia"},
        {Form9, "Wyniki"},
        {Form10, "Przegrałeś"},
        {Form11, "GRATULACJE !!!"},
        {Form13, "Autorzy"},
        {Form14, "Zapisanie wyniku"},
        {Form15, "Wpisywanie imienia"},
        {Form16, "Przegrałeś"},
        {Form17, "Znam hasło"},
        {Form12, "GRATULACJE !!!"},
        {Form18, "Znam hasło"},
        {Form19, "Zapisanie wyniku"},
        {Form20, "Wpisywanie imienia"},
        {Form21, "Przegrałeś !!!"},
        {Form22, "GRATULACJE !!!"},
    };
    const auto& forms = Application->Forms();
    ASSERT_EQ(forms.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(forms[i], expected[i].first) << "position " << i;
        EXPECT_EQ(forms[i]->Caption(), expected[i].second) << "position " << i;
    }
}

TEST_F(StartupTest, EveryWindowHasTheCommonColourAndFont) {
    for (TForm* form : Application->Forms()) {
        EXPECT_EQ(form->palette().color(QPalette::Window), QColor(212, 208, 200))
            << form->Caption().toStdString();
        EXPECT_EQ(form->font().family(), "MS Sans Serif");
        EXPECT_EQ(form->font().pixelSize(), 11);
    }
}

// The designed frames: fixed windows cannot be resized, and the client area is the designed
// outer size less the designed border.
TEST_F(StartupTest, FramesFollowTheWindowTable) {
    struct Row {
        TForm* Form;
        bool Fixed;
        QSize Client;
        bool Close, Minimize, Maximize;
    };
    const std::vector<Row> rows = {
        {Form2, false, {233, 241}, false, false, false},
        {Form6, true, {354, 123}, true, true, true},
        {Form7, true, {313, 97}, true, true, false},
        {Form8, true, {337, 118}, true, true, false},
        {Form9, true, {466, 341}, true, true, false},
        {Form11, true, {671, 377}, false, false, false},
        {Form12, false, {671, 377}, true, true, false},
        {Form13, true, {303, 361}, true, true, false},
        {Form17, true, {354, 123}, true, true, false},
        {Form18, true, {354, 123}, true, true, true},
        {Form22, true, {671, 377}, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Form->objectName().toStdString());
        EXPECT_EQ(row.Form->size(), row.Client);
        EXPECT_EQ(row.Form->minimumSize() == row.Form->maximumSize(), row.Fixed);
        const Qt::WindowFlags flags = row.Form->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), row.Close);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), row.Minimize);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), row.Maximize);
    }
}

TEST_F(StartupTest, MainMenuFitsItsControls) {
    EXPECT_GE(Form1->width(), 405);
    EXPECT_GE(Form1->height(), 278);
    EXPECT_LE(Form1->width(), 420);
    EXPECT_LE(Form1->height(), 290);
    EXPECT_EQ(Control<TLabel>(Form1, "Label1")->text(), "Wersja : 1. 0");
    EXPECT_TRUE(Control<TLabel>(Form1, "Label1")->font().bold());
}

TEST_F(StartupTest, AboutWindowShowsLogoHintAndNoticeInsideTheWindow) {
    EXPECT_EQ(Control<TImage>(Form13, "Image2")->toolTip(), "Logo naszej Firmy");
    for (TLabel* line : {Control<TLabel>(Form13, "Label1"), Control<TLabel>(Form13, "Label2"),
                         Control<TLabel>(Form13, "Label3"), Control<TLabel>(Form13, "Label4"),
                         Control<TLabel>(Form13, "Label5")}) {
        EXPECT_FALSE(line->text().isEmpty());
        EXPECT_LE(line->geometry().right(), Form13->width()) << line->text().toStdString();
    }
}
