/*
 * Checks the windows as they stand once the fixture has set the program up: which are visible, in
 * what order they were made, and their captions, colours, fonts, sizes and frame buttons.
 * StartupTest is just another name for ProgramFixture, so the tests add no state of their own;
 * they only read, and need no order among themselves. Windows are reached by two routes:
 * Application->Forms() gives them by position, and Windows() by role, with Of(difficulty) for
 * those that exist once per difficulty.
 */
#include "ProgramFixture.h"

#include "app/AboutWindow.h"
#include "app/DifficultyWindow.h"
#include "app/MainMenu.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "game/LostWindow.h"
#include "game/WordGuessDialog.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoreWindow.h"
#include "scores/NameEntryWindow.h"
#include "scores/SaveQuestionWindow.h"
#include "toolkit/Controls.h"

#include <QApplication>
#include <QGuiApplication>

using StartupTest = ProgramFixture;

TEST_F(StartupTest, OnlyTheMainMenuIsVisibleAndTheTaskBarNamesTheGame) {
    // The list must match whole, so a second visible window fails here even if the main menu is
    // visible too.
    EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
    EXPECT_EQ(Application->MainForm(), Windows().MainMenu);
    EXPECT_EQ(Application->ActiveForm(), Windows().MainMenu);
    EXPECT_EQ(QCoreApplication::applicationName(), "Wradolenka");
    EXPECT_EQ(Application->Title(), "Wradolenka");
}

// The designed order of creation, Windows().Of(Difficulty::Medium).Congratulations after
// Windows().Of(Difficulty::Medium).Guess rather than in numeric order, and each window's caption.
TEST_F(StartupTest, WindowsAreCreatedInTheFixedOrderWithTheirCaptions) {
    // Position in this table is the position in Application->Forms(). Captions repeat across
    // difficulties, so the object name is what tells two such windows apart.
    const std::vector<std::pair<QString, QString>> expected = {
        {"Form1", "Quellow"},
        {"Form2", "Poziom Trudnosci"},
        {"Form3", "Nowa Gra << Łatwy >>"},
        {"Form4", "Nowa gra << Średni >>"},
        {"Form5", "Nowa gra << Trudny >>"},
        {"Form6", "Znam hasło"},
        {"Form7", "Zapisanie wyniku"},
        {"Form8", "Wpisywanie imienia"},
        {"Form9", "Wyniki"},
        {"Form10", "Przegrałeś"},
        {"Form11", "GRATULACJE !!!"},
        {"Form13", "Autorzy"},
        {"Form14", "Zapisanie wyniku"},
        {"Form15", "Wpisywanie imienia"},
        {"Form16", "Przegrałeś"},
        {"Form17", "Znam hasło"},
        {"Form12", "GRATULACJE !!!"},
        {"Form18", "Znam hasło"},
        {"Form19", "Zapisanie wyniku"},
        {"Form20", "Wpisywanie imienia"},
        {"Form21", "Przegrałeś !!!"},
        {"Form22", "GRATULACJE !!!"},
    };
    const auto& forms = Application->Forms();
    // This has to stop the test: the loop below indexes forms by the length of the expected list,
    // and a shorter one would be read past its end.
    ASSERT_EQ(forms.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(forms[i]->objectName(), expected[i].first) << "position " << i;
        EXPECT_EQ(forms[i]->Caption(), expected[i].second) << "position " << i;
    }
}

TEST_F(StartupTest, EveryWindowHasTheCommonColourAndFont) {
    for (TForm* form : Application->Forms()) {
        EXPECT_EQ(form->palette().color(QPalette::Window), QColor(212, 208, 200))
            << form->Caption().toStdString();
        // QFont::family() gives the family that was asked for, not the one the system found, so
        // this holds on a machine without the font.
        EXPECT_EQ(form->font().family(), "MS Sans Serif");
        // pixelSize() is -1 for a font sized in points, so the size has to be set in pixels.
        EXPECT_EQ(form->font().pixelSize(), 11);
    }
}

// The designed frames: fixed windows cannot be resized, and the client area is the designed
// outer size less the designed border.
TEST_F(StartupTest, FramesFollowTheWindowTable) {
    // Client is compared with QWidget::size(), which leaves the window frame out.
    struct Row {
        TForm* Form;
        bool Fixed;
        QSize Client;
        bool Close, Minimize, Maximize;
    };
    // The difficulties are not alike: Medium's congratulations can be resized and closed, while
    // Easy's and Hard's are fixed and have no buttons.
    const std::vector<Row> rows = {
        {Windows().DifficultyChoice, false, {233, 241}, false, false, false},
        {Windows().Of(Difficulty::Easy).Guess, true, {354, 123}, true, true, true},
        {Windows().Of(Difficulty::Easy).SaveQuestion, true, {313, 97}, true, true, false},
        {Windows().Of(Difficulty::Easy).NameEntry, true, {337, 118}, true, true, false},
        {Windows().HighScores, true, {466, 341}, true, true, false},
        {Windows().Of(Difficulty::Easy).Congratulations, true, {671, 377}, false, false, false},
        {Windows().Of(Difficulty::Medium).Congratulations, false, {671, 377}, true, true, false},
        {Windows().About, true, {303, 361}, true, true, false},
        {Windows().Of(Difficulty::Medium).Guess, true, {354, 123}, true, true, false},
        {Windows().Of(Difficulty::Hard).Guess, true, {354, 123}, true, true, true},
        {Windows().Of(Difficulty::Hard).Congratulations, true, {671, 377}, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Form->objectName().toStdString());
        EXPECT_EQ(row.Form->size(), row.Client);
        // Equal limits are what makes a window fixed; a resizable one must have limits that
        // differ.
        EXPECT_EQ(row.Form->minimumSize() == row.Form->maximumSize(), row.Fixed);
        const Qt::WindowFlags flags = row.Form->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), row.Close);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), row.Minimize);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), row.Maximize);
    }
}

TEST_F(StartupTest, MainMenuFitsItsControls) {
    // A range rather than one size: 405 to 420 wide and 278 to 290 high.
    EXPECT_GE(Windows().MainMenu->width(), 405);
    EXPECT_GE(Windows().MainMenu->height(), 278);
    EXPECT_LE(Windows().MainMenu->width(), 420);
    EXPECT_LE(Windows().MainMenu->height(), 290);
    EXPECT_EQ(Control<TLabel>(Windows().MainMenu, "versionLabel")->text(), "Wersja : 1. 0");
    EXPECT_TRUE(Control<TLabel>(Windows().MainMenu, "versionLabel")->font().bold());
}

TEST_F(StartupTest, AboutWindowShowsLogoHintAndNoticeInsideTheWindow) {
    EXPECT_EQ(Control<TImage>(Windows().About, "logoPicture")->toolTip(), "Logo naszej Firmy");
    for (TLabel* line : {Control<TLabel>(Windows().About, "noticeLine1"),
                         Control<TLabel>(Windows().About, "noticeLine2"),
                         Control<TLabel>(Windows().About, "noticeLine3"),
                         Control<TLabel>(Windows().About, "noticeLine4"),
                         Control<TLabel>(Windows().About, "noticeLine5")}) {
        // An empty label would fit in any window, so the text is checked before the width.
        EXPECT_FALSE(line->text().isEmpty());
        EXPECT_LE(line->geometry().right(), Windows().About->width()) << line->text().toStdString();
    }
}
