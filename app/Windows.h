#pragma once

#include "common/Difficulty.h"
#include "game/WordTable.h"

#include <array>

class TAboutWindow;
class TCongratulationsWindow;
class TDifficultyWindow;
class TGameWindow;
class THighScoreWindow;
class TLostWindow;
class TMainMenu;
class TNameEntryWindow;
class TSaveQuestionWindow;
class TWordGuessDialog;

// The windows of one difficulty, each made from that difficulty's row.
struct DifficultyWindows {
    TGameWindow* Game = nullptr;
    TWordGuessDialog* Guess = nullptr;
    TSaveQuestionWindow* SaveQuestion = nullptr;
    TLostWindow* Lost = nullptr;
    TNameEntryWindow* NameEntry = nullptr;
    TCongratulationsWindow* Congratulations = nullptr;
};

// Every window of the program, as start-up made them; each pointer is cleared when the
// application ends and its window with it.
struct ProgramWindows {
    TMainMenu* MainMenu = nullptr;
    TDifficultyWindow* DifficultyChoice = nullptr;
    THighScoreWindow* HighScores = nullptr;
    TAboutWindow* About = nullptr;
    std::array<DifficultyWindows, std::size(AllDifficulties)> ByDifficulty{};

    const DifficultyWindows& Of(Difficulty difficulty) const {
        return ByDifficulty[DifficultyIndex(difficulty)];
    }
};

const ProgramWindows& Windows();

// Makes every window in the order start-up requires, each named by its designed identity
// (Form1 to Form22), and leads each where it says the player goes: the windows know only
// themselves, and this is the one place that knows them all. Each game window plays its
// difficulty's words.
void MakeWindows(const AllGameWords& words);
