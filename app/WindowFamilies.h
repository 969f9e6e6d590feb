#pragma once

#include "common/Difficulty.h"

class TForm;
class TGameForm;

// The windows of one difficulty, reached through their globals once they exist. The windows
// find their siblings here, so that none of them needs to know the others' classes.
struct WindowFamily {
    Difficulty GameDifficulty;
    TGameForm* (*Game)();
    TForm* (*GuessDialog)();
    TForm* (*SaveQuestion)();
    TForm* (*LostWindow)();
    TForm* (*NameEntry)();
    TForm* (*Congratulations)();
};

const WindowFamily& FamilyOf(Difficulty difficulty);
