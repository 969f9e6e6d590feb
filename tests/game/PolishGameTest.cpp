#include "GameSupport.h"
#include "LetterInk.h"
#include "PolishWords.h"

#include "game/GameWindow.h"
#include "game/WordGuessDialog.h"
#include "toolkit/Controls.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace {

// Easy plays a player's list of Polish words, as when start-up read one; Medium and Hard their
// own words.
class PolishList : public ProgramFixture {
protected:
    PolishList() { Words[DifficultyIndex(Difficulty::Easy)] = PolishEasyList(); }

    // The Easy game on that word of PolishEasyWords, on an empty board.
    static TGameWindow* OpenOn(int number) {
        TGameWindow* game = OpenGame(Difficulty::Easy);
        GameState position = game->Game().State();
        position.CurrentWord = number;
        game->Restore(position);
        return game;
    }
};

void Commit(QWidget* window, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(window, &commit);
}

// Each game window drew its first word once, from the words it was made with.
TEST_F(PolishList, EachGameStartsOnTheWordsItWasMadeWith) {
    const std::u16string_view list = PolishEasyWords;
    const QString first = WordText(WindowsOf(Difficulty::Easy).Game->CurrentWordText());
    bool inList = false;
    for (size_t at = 0; at < list.size(); at += 5)
        inList = inList || first == QString::fromUtf16(list.substr(at, 5).data(), 5);
    EXPECT_TRUE(inList) << first.toStdString();
    EXPECT_EQ(WindowsOf(Difficulty::Medium).Game->CurrentWordText(), WordOf(Difficulty::Medium, 2));
}

// Typed as keys or committed by an input method, a Polish letter is a hit or a miss in the
// list's game; in a game on the game's own words it is nothing either way.
TEST_F(PolishList, PolishKeysAndInputMethodLettersAreGuessesOnlyInTheListsGame) {
    TGameWindow* game = OpenOn(2); // ŁÓDKA
    Type(game, QStringLiteral("łĄ"));
    Commit(game, QStringLiteral("ó"));
    Commit(game, QStringLiteral("z\u0307")); // composed: Ż, a miss
    EXPECT_EQ(BoxTexts(game), (QStringList{"Ł", "Ó", "", "", ""}));
    EXPECT_EQ(PointsOf(game), 2);
    EXPECT_EQ(ShownPieces(game), 2);
    // An input method sends its text only to a window that says it takes one.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(game, &query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());

    Click(ButtonOf(game, "mainMenuButton"));
    TGameWindow* own = WindowsOf(Difficulty::Medium).Game;
    own->Show();
    Type(own, QStringLiteral("ąęłńóśźż"));
    Commit(own, QStringLiteral("ŁŹ"));
    EXPECT_EQ(BoxTexts(own).join(""), "");
    EXPECT_EQ(ShownPieces(own), 0);
}

TEST_F(PolishList, WholePolishWordIsGuessedInTheDialog) {
    const ExpectedWindows windows = WindowsOf(Difficulty::Easy);
    TGameWindow* game = OpenOn(7); // ŻÓŁTY
    Click(ButtonOf(game, "knowTheWordButton"));
    Type(Control<TEdit>(windows.Guess, "wordEdit"), QStringLiteral("żółty"));
    Click(Control<TImage>(windows.Guess, "okButton"));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, "Bardzo dobrze! Odgadłeś hasło");
    EXPECT_EQ(PointsOf(game), 5);
}

// Medium's and Hard's dialogs take seven letters, however many code units each is written in.
TEST_F(PolishList, GuessLimitCountsLetters) {
    const struct {
        const char* Name;
        QString Typed;
        QString Kept;
    } cases[] = {
        {"Polish letters", QStringLiteral("żółwikom"), QStringLiteral("żółwiko")},
        {"letters with combining marks", QString(QStringLiteral("z\u0307")).repeated(7) + u'a',
         QString(QStringLiteral("z\u0307")).repeated(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* edit = Control<TEdit>(WindowsOf(Difficulty::Hard).Guess, "wordEdit");
        edit->clear();
        Type(edit, c.Typed);
        EXPECT_EQ(edit->text(), c.Kept);
    }
}

// The accents above Ż, Ó, Ś, Ć, Ń and Ź and the ogonek below Ą and Ę are drawn whole in a box.
TEST_F(PolishList, BoxesShowPolishCapitalsWhole) {
    TGameWindow* game = OpenOn(1);
    ShowInBoxes(game, {"Ż", "", "", "", ""});
    EXPECT_EQ(game->Box(1)->text(), "Ż");
    ExpectPolishCapitalsWhole(game->Box(1), 1.0);
}

} // namespace
