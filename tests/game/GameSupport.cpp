/*
 * Helpers through which the game tests reach a difficulty's windows, read what a game shows and
 * put it into a chosen state. The setters copy the whole game state, change one part and hand it
 * back through Restore, so the parts they leave alone go back as they were. OpenGame and
 * SolveByKeys act by clicks and key presses instead, so the program's own handlers run.
 */
#include "GameSupport.h"

#include "app/DifficultyWindow.h"
#include "app/MainMenu.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "game/Letters.h"
#include "game/LostWindow.h"
#include "game/WordGuessDialog.h"
#include "scores/CongratulationsWindow.h"
#include "scores/NameEntryWindow.h"
#include "scores/SaveQuestionWindow.h"
#include "toolkit/Controls.h"
#include "toolkit/Runtime.h"
#include "toolkit/Text.h"

#include <QLabel>

#include <stdexcept>

#include <string>

ExpectedWindows WindowsOf(Difficulty difficulty) {
    // Rows follow DifficultyIndex, columns the member order of ExpectedWindows, which the return
    // below fills by position: Form17 is row 1, column 1, Medium's Guess.
    static const char* const names[][6] = {
        {"Form3", "Form6", "Form7", "Form10", "Form8", "Form11"},
        {"Form4", "Form17", "Form14", "Form16", "Form15", "Form12"},
        {"Form5", "Form18", "Form19", "Form21", "Form20", "Form22"}};
    const auto& of = names[DifficultyIndex(difficulty)];
    return {Designed<TGameWindow>(of[0]),
            Designed<TWordGuessDialog>(of[1]),
            Designed(of[2]),
            Designed<TLostWindow>(of[3]),
            Designed(of[4]),
            Designed(of[5])};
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

QLabel* LevelLabel(TGameWindow* game) {
    return Control<QLabel>(game, "levelLabel");
}

QLabel* PointsLabel(TGameWindow* game) {
    return Control<QLabel>(game, "pointsLabel");
}

int PointsOf(TGameWindow* game) {
    // Reads the label, not the game state, so the tests compare what the player sees.
    return StrToInt(PointsLabel(game)->text());
}

TImage* ButtonOf(TGameWindow* game, const char* name) {
    return Control<TImage>(game, name);
}

std::string WordOnBoard(TGameWindow* game) {
    // The copy lets a test hold the old word while the game draws the next.
    return std::string(game->CurrentWordText());
}

void AddPoints(TGameWindow* game, int points) {
    GameState state = game->Game().State();
    state.Points += points;
    game->Restore(state);
}

bool ExitsToDifficulty(TGameWindow* game) {
    return game->Game().State().LastExit == GameExit::Back;
}

void PlaceLevel(TGameWindow* game, int level) {
    GameState state = game->Game().State();
    state.Level = level;
    game->Restore(state);
}

void ShowInBoxes(TGameWindow* game, const QStringList& texts) {
    GameState state = game->Game().State();
    // Boxes without a text are emptied, texts beyond the last box are ignored, and only a text's
    // first character counts.
    for (int box = 0; box < game->BoxCount(); ++box) {
        const char16_t shown =
            box < texts.size() && !texts[box].isEmpty() ? texts[box][0].unicode() : u'\0';
        // A Latin letter goes in as written, even in lower case, as no key could put it there.
        state.Shown[box] =
            shown < 0x80 ? static_cast<char>(shown) : LetterCode(shown, Alphabet::Polish);
    }
    game->Restore(state);
}

void StartWithWord(TGameWindow* game, int number) {
    // Word numbers start at 1, generated ones at 0: for word 3 the generator gives 2.
    Runtime::SetGeneratorForTesting([number] { return number - 1; });
    game->FormCreate();
    // Must follow FormCreate, which makes the draw; later draws use the normal generator again.
    Runtime::SetGeneratorForTesting({});
}

std::array<TImage*, 11> ScaffoldOf(TGameWindow* game) {
    std::array<TImage*, 11> pieces{};
    // ShownPieces counts along this order, and the loop needs a name for each of the 11 slots.
    const char* names[] = {"baseRight", "baseLeft", "post",     "beam",    "rope",    "head",
                           "body",      "leftArm",  "rightArm", "leftLeg", "rightLeg"};
    for (size_t piece = 0; piece < pieces.size(); ++piece)
        pieces[piece] = Control<TImage>(game, names[piece]);
    return pieces;
}

int ShownPieces(TGameWindow* game) {
    const auto pieces = ScaffoldOf(game);
    int shown = 0;
    while (shown < static_cast<int>(pieces.size()) && !pieces[shown]->isHidden())
        ++shown;
    // A piece shown after the first hidden one is a gap: with pieces 0 and 2 shown, the count
    // stops at 1 and piece 2 gives -1.
    for (size_t rest = shown; rest < pieces.size(); ++rest)
        if (!pieces[rest]->isHidden())
            return -1;
    return shown;
}

QStringList BoxTexts(TGameWindow* game) {
    QStringList texts;
    for (int number = 1; number <= game->BoxCount(); ++number)
        texts << game->Box(number)->text();
    return texts;
}

TGameWindow* OpenGame(Difficulty difficulty) {
    Click(Control<TImage>(Windows().MainMenu, "newGameButton"));
    TImage* buttons[] = {Control<TImage>(Windows().DifficultyChoice, "easyButton"),
                         Control<TImage>(Windows().DifficultyChoice, "mediumButton"),
                         Control<TImage>(Windows().DifficultyChoice, "hardButton")};
    Click(buttons[DifficultyIndex(difficulty)]);
    return WindowsOf(difficulty).Game;
}

void SolveByKeys(TGameWindow* game) {
    // All keys are gathered before the first is pressed, because the last one completes the word
    // and brings another. SZAFA gives the four keys SZFA.
    const std::string word(game->CurrentWordText());
    QString keys;
    for (char letter : word)
        if (!keys.contains(QChar::fromLatin1(letter)))
            keys += QChar::fromLatin1(letter);
    Type(game, keys);
}
