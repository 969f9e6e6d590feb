#pragma once

#include "ProgramFixture.h"

#include "common/Difficulty.h"

#include <QString>
#include <QStringList>

#include <array>
#include <ostream>
#include <string>
#include <tuple>

class TForm;
class TGameForm;
class TImage;
class TLostForm;
class TWordGuessForm;

// The windows a difficulty is expected to use, named by their globals.
struct DifficultyWindows {
    TGameForm* Game;
    TWordGuessForm* Guess;
    TForm* SaveQuestion;
    TLostForm* Lost;
    TForm* NameEntry;
    TForm* Congratulations;
};
DifficultyWindows WindowsOf(Difficulty difficulty);

const char* NameOf(Difficulty difficulty);
inline void PrintTo(Difficulty difficulty, std::ostream* os) {
    *os << NameOf(difficulty);
}

// The scaffold pieces in the order misses reveal them.
std::array<TImage*, 11> ScaffoldOf(TGameForm* game);
// How many pieces are shown, when they are the first k of the order; -1 when they are not.
int ShownPieces(TGameForm* game);
QStringList BoxTexts(TGameForm* game);

// Through the main menu and the difficulty window, as a player starts a game.
TGameForm* OpenGame(Difficulty difficulty);
// Presses each distinct letter of the current word once.
void SolveByKeys(TGameForm* game);

// Parameterised game tests run once per difficulty.
class EachDifficulty : public ProgramFixture, public testing::WithParamInterface<Difficulty> {};

inline std::string DifficultyName(const testing::TestParamInfo<Difficulty>& info) {
    return NameOf(info.param);
}

// Tests run once per difficulty and way, a way being any struct with a Name.
template <class Way>
class EachDifficultyAnd : public ProgramFixture,
                          public testing::WithParamInterface<std::tuple<Difficulty, Way>> {};

template <class Way>
std::string DifficultyAndWayName(const testing::TestParamInfo<std::tuple<Difficulty, Way>>& info) {
    return std::string(NameOf(std::get<0>(info.param))) + std::get<1>(info.param).Name;
}
