/*
 * Judges a whole word typed beside the game window and, when it is right, finishes the board
 * itself: it adds the points, fills the boxes and has the game check for completion. The game
 * window is fetched through Family at each click, so the word compared is the current one.
 */
#include "game/WordGuessForm.h"
#include "ui_Znam_haslo.h"

#include "app/WindowFamilies.h"
#include "game/GameForm.h"
#include "game/GameTable.h"
#include "game/WordTable.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"

namespace {

// A whole word has always earned points for its first five boxes only, in every difficulty.
constexpr int ScoredBoxes = 5;

} // namespace

TWordGuessForm::TWordGuessForm(Difficulty difficulty)
    : Row(RowOf(difficulty)), Family(FamilyOf(difficulty)) {
    Layout = std::make_unique<Ui_TWordGuessForm>();
    Layout->setupUi(this);
    if (Row.GuessMaxLength > 0)
        Layout->Edit1->setMaxLength(Row.GuessMaxLength);
    Layout->Image1->OnClick = [this] { Image1Click(); };
    Layout->Image2->OnClick = [this] { Image2Click(); };
    SetFrame({TFrame::Fixed, Row.GuessIcons});
    SetOwner(Family.Game());
}

TWordGuessForm::~TWordGuessForm() = default;

void TWordGuessForm::FormActivate() {
    Layout->Edit1->setFocus();
}

void TWordGuessForm::Image1Click() {
    TGameForm* game = Family.Game();
    const std::string_view word = game->CurrentWordText();
    // The comparison is exact and the expected text is in lower case, so for LAMPA the field must
    // hold "lampa".
    const QString expected =
        QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())).toLower();
    // With boxes 2 and 5 of seven already filled, boxes 1, 3 and 4 earn three points, and 6 and 7
    // earn none.
    if (Layout->Edit1->text() == expected) {
        // Counted before the boxes are written, while the letters not yet guessed are empty.
        for (int number = 1; number <= ScoredBoxes && number <= game->BoxCount(); ++number)
            if (game->Box(number)->text().isEmpty())
                game->AddPoint();
        const QStringList letters = LettersInBoxOrder(word);
        for (int number = 1; number <= game->BoxCount(); ++number)
            game->Box(number)->setText(letters[number - 1]);
        // Comes after the boxes are filled, so the board already shows the whole word when it is
        // checked.
        game->CheckWordComplete(letters);
        Application->ShowMessage(QStringLiteral("Bardzo dobrze! Odgadłeś hasło"));
    } else {
        Application->ShowMessage(QStringLiteral("Niestety. To nie jest poprawne hasło"));
    }
    Layout->Edit1->clear();
    Close();
}

void TWordGuessForm::Image2Click() {
    Layout->Edit1->clear();
    Close();
}
