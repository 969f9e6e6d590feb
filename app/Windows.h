#pragma once

#include "common/Difficulty.h"

class TCongratulationsForm;
class TGameForm;
class TLostForm;
class TNameEntryForm;
class TSaveQuestionForm;
class TWordGuessForm;

// The windows of one difficulty, reached through their globals once they exist.
struct WindowFamily {
    Difficulty GameDifficulty;
    TGameForm* (*Game)();
    TWordGuessForm* (*GuessDialog)();
    TSaveQuestionForm* (*SaveQuestion)();
    TLostForm* (*LostWindow)();
    TNameEntryForm* (*NameEntry)();
    TCongratulationsForm* (*Congratulations)();
};

const WindowFamily& FamilyOf(Difficulty difficulty);

// Leads every window below the menus where it says the player goes: the windows know only
// themselves, and this is the one place that knows them all. Run once, when every window has
// been made and before any is shown.
void WireWindows();
