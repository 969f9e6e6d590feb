#pragma once

// The two ways out of a game window that keep the game for later: POWRÓT, towards the difficulty
// window, and GŁÓWNE MENU. The windows that save a game's points lead the player on the same way.
enum class GameExit { Back, MainMenu };
