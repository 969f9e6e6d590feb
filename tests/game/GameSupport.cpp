#include "GameSupport.h"

#include "app/MainMenu.h"
#include "app/DifficultyWindow.h"
#include "game/GameWindow.h"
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
#include "scores/Zapisanie_wyniku.h"
#include "scores/Zapisanie_wyniku_Sredni.h"
#include "scores/Zapisanie_wyniku_Trudny.h"
#include "scores/pytanie_o_zapisanie.h"
#include "scores/pytanie_o_zapisanie_Sredni.h"
#include "scores/pytanie_o_zapisanie_Trudny.h"
#include "toolkit/Controls.h"
#include "toolkit/Runtime.h"
#include "toolkit/Text.h"

#include <QLabel>

#include <stdexcept>

#include <string>

DifficultyWindows WindowsOf(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return {Form3, Form6, Form7, Form10, Form8, Form11};
    case Difficulty::Medium:
        return {Form4, Form17, Form14, Form16, Form15, Form12};
    case Difficulty::Hard:
        break;
    }
    return {Form5, Form18, Form19, Form21, Form20, Form22};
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

QLabel* LevelLabel(TGameForm* game) {
    return Control<QLabel>(game, "Label8");
}

QLabel* PointsLabel(TGameForm* game) {
    return Control<QLabel>(game, "Label4");
}

int PointsOf(TGameForm* game) {
    return StrToInt(PointsLabel(game)->text());
}

TImage* ButtonOf(TGameForm* game, const char* name) {
    return Control<TImage>(game, name);
}

std::string WordOnBoard(TGameForm* game) {
    return std::string(game->CurrentWordText());
}

void PlaceLevel(TGameForm* game, int level) {
    GameState state = game->Game().State();
    state.Level = level;
    game->Restore(state);
}

void ShowInBoxes(TGameForm* game, const QStringList& texts) {
    GameState state = game->Game().State();
    for (int box = 0; box < game->BoxCount(); ++box)
        state.Shown[box] =
            box < texts.size() && !texts[box].isEmpty() ? texts[box][0].toLatin1() : '\0';
    game->Restore(state);
}

void StartWithWord(TGameForm* game, int number) {
    Runtime::SetGeneratorForTesting([number] { return number - 1; });
    game->FormCreate();
    Runtime::SetGeneratorForTesting({});
}

std::array<TImage*, 11> ScaffoldOf(TGameForm* game) {
    std::array<TImage*, 11> pieces{};
    const char* names[] = {"nogaP", "nogaL", "slup_pionowy", "slup_poziomy", "lina",  "glowa",
                           "tuluw", "rekaL", "rekaP",        "nuzkaL",       "nuzkaP"};
    for (size_t piece = 0; piece < pieces.size(); ++piece)
        pieces[piece] = Control<TImage>(game, names[piece]);
    return pieces;
}

int ShownPieces(TGameForm* game) {
    const auto pieces = ScaffoldOf(game);
    int shown = 0;
    while (shown < static_cast<int>(pieces.size()) && !pieces[shown]->isHidden())
        ++shown;
    for (size_t rest = shown; rest < pieces.size(); ++rest)
        if (!pieces[rest]->isHidden())
            return -1;
    return shown;
}

QStringList BoxTexts(TGameForm* game) {
    QStringList texts;
    for (int number = 1; number <= game->BoxCount(); ++number)
        texts << game->Box(number)->text();
    return texts;
}

TGameForm* OpenGame(Difficulty difficulty) {
    Click(Control<TImage>(Form1, "Image2"));
    TImage* buttons[] = {Control<TImage>(Form2, "Image2"), Control<TImage>(Form2, "Image3"),
                         Control<TImage>(Form2, "Image4")};
    Click(buttons[DifficultyIndex(difficulty)]);
    return WindowsOf(difficulty).Game;
}

void SolveByKeys(TGameForm* game) {
    const std::string word(game->CurrentWordText());
    QString keys;
    for (char letter : word)
        if (!keys.contains(QChar::fromLatin1(letter)))
            keys += QChar::fromLatin1(letter);
    Type(game, keys);
}
