/*
 * Checks what a screen reader gets from the program: names, descriptions, roles, states and
 * actions, asked of Qt's accessible interfaces rather than of the widgets. Each test works on the
 * program ProgramFixture has just started, with the main menu showing; it reaches windows through
 * Windows() or Application->Forms() and controls by their layout names. Some tests only read,
 * others type, click or press through the interface and then look at the widgets to see what came
 * of it. Expected texts are the Polish ones a player hears.
 */
#include "ProgramFixture.h"

#include "app/AboutWindow.h"
#include "app/DifficultyWindow.h"
#include "app/MainMenu.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "game/WordGuessDialog.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoreWindow.h"
#include "scores/NameEntryWindow.h"
#include "scores/SaveQuestionWindow.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <utility>

using Accessibility = ProgramFixture;

// A screen reader knows a picture button only by the name it carries; the label drawn in the
// picture is invisible to it.
TEST_F(Accessibility, EveryPictureButtonCarriesItsLabel) {
    for (TForm* form : Application->Forms()) {
        for (TImage* image : form->findChildren<TImage*>()) {
            // A picture without a handler is no command and may go unnamed here.
            if (!image->OnClick)
                continue;
            EXPECT_FALSE(image->accessibleName().isEmpty())
                << form->Caption().toStdString() << " " << image->objectName().toStdString();
            // Comparing a name with its own upper case asks for capitals without listing the
            // labels: "WYNIKI" passes, "Wyniki" fails.
            EXPECT_EQ(image->accessibleName(), image->accessibleName().toUpper());
        }
    }
}

// A box is named by its number, counted from 1, and has its letter as the value. With points and
// level it is the other way round: the number drawn is what the label says, and the word for it
// comes as the description, so points read as "0", then "Punkty".
TEST_F(Accessibility, BoxesPointsAndLevelAreReadable) {
    for (TGameWindow* game : {static_cast<TGameWindow*>(Windows().Of(Difficulty::Easy).Game),
                              static_cast<TGameWindow*>(Windows().Of(Difficulty::Medium).Game),
                              static_cast<TGameWindow*>(Windows().Of(Difficulty::Hard).Game)}) {
        for (int number = 1; number <= game->BoxCount(); ++number) {
            game->Box(number)->setText("A");
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(game->Box(number));
            // Ends the test on a missing interface, since the next lines go through the pointer.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Kratka %1").arg(number));
            EXPECT_EQ(box->text(QAccessible::Value), "A");
        }
        QAccessibleInterface* points =
            QAccessible::queryAccessibleInterface(Control<QLabel>(game, "pointsLabel"));
        EXPECT_EQ(points->text(QAccessible::Name), "0");
        EXPECT_EQ(points->text(QAccessible::Description), "Punkty");
        QAccessibleInterface* level =
            QAccessible::queryAccessibleInterface(Control<QLabel>(game, "levelLabel"));
        EXPECT_EQ(level->text(QAccessible::Description), "Poziom");
    }
}

// The same words serve the mouse as a tooltip and a reader as the name, so a change to one has to
// be made to the other.
TEST_F(Accessibility, AboutLogoKeepsItsHint) {
    EXPECT_EQ(Control<TImage>(Windows().About, "logoPicture")->toolTip(), "Logo naszej Firmy");
    EXPECT_EQ(Control<TImage>(Windows().About, "logoPicture")->accessibleName(),
              "Logo naszej Firmy");
}

namespace {

// Qt keeps and owns the interface it returns, so callers must not delete it.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

std::vector<TGameWindow*> GameWindows() {
    return {Windows().Of(Difficulty::Easy).Game, Windows().Of(Difficulty::Medium).Game,
            Windows().Of(Difficulty::Hard).Game};
}

} // namespace

// A screen reader presses what it cannot click; a picture that presses nothing must not offer
// to, or the reader announces a button that does nothing.
TEST_F(Accessibility, CommandsArePushButtonsAndOtherPicturesArePictures) {
    // OnClick decides which set of rules a picture has to meet. With a handler it is a button that
    // offers exactly one action, press; without one it is a graphic that offers none. A handler
    // given to or taken from a picture therefore has to change its role as well.
    for (TForm* form : Application->Forms()) {
        for (TImage* image : form->findChildren<TImage*>()) {
            QAccessibleInterface* picture = Accessible(image);
            ASSERT_NE(picture, nullptr);
            // Asked of both kinds: a plain picture has the interface too, but with an empty list
            // of actions.
            ASSERT_NE(picture->actionInterface(), nullptr);
            const std::string where =
                form->Caption().toStdString() + " " + image->objectName().toStdString();
            if (image->OnClick) {
                EXPECT_EQ(picture->role(), QAccessible::Button) << where;
                EXPECT_EQ(picture->text(QAccessible::Name), image->accessibleName()) << where;
                EXPECT_EQ(picture->actionInterface()->actionNames(),
                          QStringList{QAccessibleActionInterface::pressAction()})
                    << where;
            } else {
                EXPECT_EQ(picture->role(), QAccessible::Graphic) << where;
                EXPECT_TRUE(picture->actionInterface()->actionNames().isEmpty()) << where;
            }
            // Holds for buttons as well: the keyboard focus has to stay out of the pictures.
            EXPECT_FALSE(picture->state().focusable) << where;
        }
    }
}

// The press is only queued by doAction and carried out once events run. That is why the main menu
// is still visible right after the call and hidden after the wait.
TEST_F(Accessibility, PressActionRunsTheCommandWithoutMovingTheFocus) {
    QAccessibleInterface* newGame =
        Accessible(Control<TImage>(Windows().MainMenu, "newGameButton"));
    newGame->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The reader's request returns first: a command that opens a modal message must not keep
    // the reader waiting for an answer until the message is closed.
    EXPECT_TRUE(Windows().MainMenu->isVisible());
    // The wait runs the event loop, which lets the queued command happen; it gives up after Qt's
    // default time, and the test then stops.
    ASSERT_TRUE(QTest::qWaitFor([] { return Windows().DifficultyChoice->isVisible(); }));
    EXPECT_FALSE(Windows().MainMenu->isVisible());
    EXPECT_EQ(Application->ActiveForm(), Windows().DifficultyChoice);
    // Looks at the window that has just opened, where focus could have landed on one of its
    // buttons.
    for (TImage* image : Windows().DifficultyChoice->findChildren<TImage*>())
        EXPECT_FALSE(image->hasFocus()) << image->objectName().toStdString();
}

// A reader holding on to a window that has gone cannot run its commands.
TEST_F(Accessibility, HiddenCommandCannotBePressed) {
    // Only the main menu shows after the start, so the back button's window exists but is hidden.
    Accessible(Control<TImage>(Windows().DifficultyChoice, "backButton"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // A press that is going to run shows the button down at once.
    EXPECT_FALSE(Control<TImage>(Windows().DifficultyChoice, "backButton")->isDown());
    // Gives a press that was queued all the same its chance to run before the captions are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
}

// A click is a press and a release both on the picture; a release alone, a press dragged off
// the picture and other buttons do nothing.
TEST_F(Accessibility, OnlyAPressAndReleaseOnThePictureClick) {
    // One mouse gesture and whether it has to count as a click. Name is there only to tell the
    // rows apart in a failure.
    struct Case {
        const char* Name;
        Qt::MouseButton Button;
        bool PressOnPicture;
        QPoint Release; // where the picture, holding the mouse, sees the release
        bool Clicks;
    };
    // In the picture's own coordinates. The third row keeps x at 71 and moves y from 16 to 40,
    // which takes the release below the picture.
    const QPoint inside(71, 16);
    // Each later row differs from the first in one thing only: where the press lands, where the
    // release lands, or which button is used. A failing row so points at the condition that is not
    // kept.
    const Case cases[] = {
        {"pressed and released inside", Qt::LeftButton, true, inside, true},
        {"released inside only", Qt::LeftButton, false, inside, false},
        {"pressed inside, released below", Qt::LeftButton, true, QPoint(71, 40), false},
        {"right button", Qt::RightButton, true, inside, false},
    };
    for (const Case& c : cases) {
        // A row that clicks leaves the main menu hidden, so it is shown again for the next one.
        Windows().MainMenu->Show();
        TImage* newGame = Control<TImage>(Windows().MainMenu, "newGameButton");
        // Without a press on the picture, the press goes to the window, 20 pixels left of the
        // picture's edge; mapTo turns that point into the window's coordinates. The release below
        // still goes to the picture, which then has seen no press of its own.
        if (c.PressOnPicture)
            QTest::mousePress(newGame, c.Button, {}, inside);
        else
            QTest::mousePress(Windows().MainMenu, c.Button, {},
                              newGame->mapTo(Windows().MainMenu, QPoint(-20, 16)));
        QTest::mouseRelease(newGame, c.Button, {}, c.Release);
        // The difficulty window showing is the sign that the click ran, and it has to match the
        // row in both directions.
        EXPECT_EQ(Windows().DifficultyChoice->isVisible(), c.Clicks) << c.Name;
        EXPECT_NE(QApplication::focusWidget(), newGame) << c.Name;
        // Closes what a clicking row opened; left visible, it would pass for a click in the next
        // row.
        Windows().DifficultyChoice->Hide();
    }
}

// The boxes are the program's to write: over assistive technology, as at the keyboard, the
// player reads them and cannot fill them.
TEST_F(Accessibility, LetterBoxesAreReadOnlyText) {
    // Goes through every box of all three games. The letter is set through the widget, the
    // program's own way in, and then each way a reader has is tried: role, state, text interface
    // and value.
    for (TGameWindow* game : GameWindows()) {
        for (int number = 1; number <= game->BoxCount(); ++number) {
            TEdit* edit = game->Box(number);
            edit->setText("K");
            QAccessibleInterface* box = Accessible(edit);
            const std::string where =
                game->Caption().toStdString() + " box " + std::to_string(number);
            // The role stays that of a text field so that a reader offers the content as text; the
            // states below say that it cannot be changed.
            EXPECT_EQ(box->role(), QAccessible::EditableText) << where;
            EXPECT_TRUE(box->state().readOnly) << where;
            EXPECT_FALSE(box->state().editable) << where;
            // Without this interface a tool has nothing through which to insert or delete text,
            // while the plain text interface next to it still lets it read.
            EXPECT_EQ(box->editableTextInterface(), nullptr) << where;
            ASSERT_NE(box->textInterface(), nullptr) << where;
            EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), "K")
                << where;

            // Setting the value is another way to write, and it must be ignored: the box still
            // holds "K" afterwards.
            box->setText(QAccessible::Value, "ZZZZZ");
            EXPECT_EQ(edit->text(), "K") << where;
        }
    }
}

// Plays each game to its last miss and then clears it. The count stands in the description of the
// gallows label, while its name stays the caption drawn beside it.
TEST_F(Accessibility, GallowsTellsTheMissesAndClearsWithTheBoard) {
    for (TGameWindow* game : GameWindows()) {
        game->Show();
        // Queries again at every call, so it gives the text as it stands after the latest key.
        auto misses = [game] {
            return Accessible(Control<QLabel>(game, "gallowsLabel"))
                ->text(QAccessible::Description)
                .toStdString();
        };
        EXPECT_EQ(misses(), "Błędy: 0 z 11");
        // Rests on no word holding a "q", and on the same wrong letter counting anew each time:
        // the first "q" gives "1 z 11", the eleventh "11 z 11".
        for (int miss = 1; miss <= 11; ++miss) {
            Type(game, "q");
            ASSERT_EQ(misses(), "Błędy: " + std::to_string(miss) + " z 11");
        }
        // Clearing has to bring the count back by itself, with no key typed afterwards.
        game->ClearBoard();
        EXPECT_EQ(misses(), "Błędy: 0 z 11");
        EXPECT_EQ(Accessible(Control<QLabel>(game, "gallowsLabel"))->text(QAccessible::Name),
                  "Poziom wradolenki :");
        game->Hide();
    }
}

// The game window holds the focus while the player guesses; a reader presents its description
// with the window, so the description is the whole board, kept up to date.
TEST_F(Accessibility, GameWindowDescribesTheBoard) {
    // The word is drawn by the game, so the expected texts are worked out from whichever word is
    // current instead of being fixed.
    TGameWindow* game = Windows().Of(Difficulty::Easy).Game;
    game->Show();
    const std::string word(game->CurrentWordText());
    const QChar first = QChar::fromLatin1(word[0]);
    struct Step {
        QString Keys;
        QString Board;
    };
    // A hit opens every place of its letter at once. With "pompa" the letter is "p" and the boxes
    // read "p, pusta, pusta, p, pusta".
    QStringList afterHit;
    for (char letter : word)
        afterHit << (letter == word[0] ? QString(QChar::fromLatin1(letter)) : QString("pusta"));
    // One point for each box opened, so "p" in "pompa" brings 2.
    const int hitPoints = static_cast<int>(std::count(word.begin(), word.end(), word[0]));
    // The rows build on each other on one board: the two misses of the second are still counted in
    // the third, and a hit leaves them as they are.
    const Step steps[] = {
        {"", "Kratki: pusta, pusta, pusta, pusta, pusta. Błędy: 0 z 11. Punkty: 0. Poziom: 1."},
        {"qq", "Kratki: pusta, pusta, pusta, pusta, pusta. Błędy: 2 z 11. Punkty: 0. Poziom: 1."},
        {QString(first), QStringLiteral("Kratki: %1. Błędy: 2 z 11. Punkty: %2. Poziom: 1.")
                             .arg(afterHit.join(", "))
                             .arg(hitPoints)},
    };
    for (const Step& step : steps) {
        Type(game, step.Keys);
        // Lets pending events run first, so that a description brought up to date from the event
        // loop is also accepted.
        QCoreApplication::processEvents();
        EXPECT_EQ(Accessible(game)->text(QAccessible::Description), step.Board)
            << "after \"" << step.Keys.toStdString() << "\"";
    }
}

// Windows the player moves between are plain windows; those that ask or tell something are
// dialogs, which a reader announces differently. The easy difficulty's windows stand for those of
// the other two.
TEST_F(Accessibility, WindowsAreFramesOrDialogsNamedByTheirCaption) {
    const std::vector<std::pair<TForm*, QAccessible::Role>> windows = {
        {Windows().MainMenu, QAccessible::Window},
        {Windows().DifficultyChoice, QAccessible::Window},
        {Windows().Of(Difficulty::Easy).Game, QAccessible::Window},
        {Windows().HighScores, QAccessible::Window},
        {Windows().Of(Difficulty::Easy).Guess, QAccessible::Dialog},
        {Windows().Of(Difficulty::Easy).SaveQuestion, QAccessible::Dialog},
        {Windows().Of(Difficulty::Easy).NameEntry, QAccessible::Dialog},
        {Windows().Of(Difficulty::Easy).Congratulations, QAccessible::Dialog},
        {Windows().About, QAccessible::Dialog},
    };
    for (const auto& [form, role] : windows) {
        EXPECT_EQ(Accessible(form)->role(), role) << form->Caption().toStdString();
        EXPECT_EQ(Accessible(form)->text(QAccessible::Name), form->Caption());
    }
}

// An edit box says what to type and which prompt asks for it.
TEST_F(Accessibility, EditBoxesAreNamedAndLabelledByTheirPrompt) {
    // All three difficulties are listed, since each has its own windows and a prompt could be left
    // untied in just one of them.
    const std::vector<std::tuple<TForm*, const char*, QString>> boxes = {
        {Windows().Of(Difficulty::Easy).Guess, "wordEdit", "Hasło"},
        {Windows().Of(Difficulty::Medium).Guess, "wordEdit", "Hasło"},
        {Windows().Of(Difficulty::Hard).Guess, "wordEdit", "Hasło"},
        {Windows().Of(Difficulty::Easy).NameEntry, "nameEdit", "Twoje imię"},
        {Windows().Of(Difficulty::Medium).NameEntry, "nameEdit", "Twoje imię"},
        {Windows().Of(Difficulty::Hard).NameEntry, "nameEdit", "Twoje imię"},
        {Windows().Of(Difficulty::Easy).Congratulations, "nameEdit", "Twoje imię"},
        {Windows().Of(Difficulty::Medium).Congratulations, "nameEdit", "Twoje imię"},
        {Windows().Of(Difficulty::Hard).Congratulations, "nameEdit", "Twoje imię"},
    };
    for (const auto& [form, editName, name] : boxes) {
        auto* edit = Control<TEdit>(form, editName);
        auto* prompt = Control<TLabel>(form, "promptLabel");
        QAccessibleInterface* box = Accessible(edit);
        EXPECT_EQ(box->text(QAccessible::Name), name) << form->Caption().toStdString();
        // The opposite of the letter boxes: here the player writes, so a tool must be able to as
        // well.
        EXPECT_NE(box->editableTextInterface(), nullptr) << form->Caption().toStdString();
        // Asks for the objects that label this box. There has to be exactly one, and it must be
        // the very prompt on the screen, not merely one with the same text; the size is asserted
        // because the first entry is used next.
        const auto labels = box->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << form->Caption().toStdString();
        EXPECT_EQ(labels[0].first->object(), prompt);
    }
}

// A name or a score heard alone says whose column and which place it stands in.
TEST_F(Accessibility, EveryScoreIsTiedToItsDifficultyAndPlace) {
    // Takes one place from each column, 1, 2 and 3 in turn, with its name and its score. Swapped
    // columns or places would show: "mediumScore2" must say "Średni, miejsce 2, punkty", where the
    // last word sets a score apart from a name.
    const std::vector<std::tuple<TLabel*, QString>> cells = {
        {Control<TLabel>(Windows().HighScores, "easyName1"), "Łatwy, miejsce 1"},
        {Control<TLabel>(Windows().HighScores, "easyScore1"), "Łatwy, miejsce 1, punkty"},
        {Control<TLabel>(Windows().HighScores, "mediumName2"), "Średni, miejsce 2"},
        {Control<TLabel>(Windows().HighScores, "mediumScore2"), "Średni, miejsce 2, punkty"},
        {Control<TLabel>(Windows().HighScores, "hardName3"), "Trudny, miejsce 3"},
        {Control<TLabel>(Windows().HighScores, "hardScore3"), "Trudny, miejsce 3, punkty"},
    };
    // Opened as a player would, so the descriptions are checked as they are once the window is on
    // the screen.
    Windows().HighScores->Show();
    for (const auto& [label, where] : cells)
        EXPECT_EQ(Accessible(label)->text(QAccessible::Description), where)
            << label->objectName().toStdString();
}
