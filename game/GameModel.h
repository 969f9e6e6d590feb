#pragma once

#include "common/Difficulty.h"
#include "common/GameExit.h"
#include "game/WordDraw.h"
#include "game/WordTable.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

inline constexpr int FirstLevel = 1;
inline constexpr int LastLevel = 10;
inline constexpr int ScaffoldPieces = 11;

// Everything a game keeps between two key presses: what the board shows and what it has drawn.
struct GameState {
    int CurrentWord = 1; // from 1, in the game's words
    // The game's own words never come back within eleven draws; a player's list has a draw of its
    // own instead.
    UsedWordList UsedWords;
    int Level = FirstLevel;
    int Points = 0;
    int Misses = 0;                        // scaffold pieces shown, 0 to 11
    std::array<char, LongestWord> Shown{}; // what each box shows, '\0' for an empty box
    // Counts the games played in the window: a new one starts whenever the points go back to 0.
    // A save knows by it which game's points it holds.
    int Game = 1;
    // How the game window was last left; the saves after a loss or the last level lead the
    // player back the same way.
    GameExit LastExit = GameExit::MainMenu;

    bool operator==(const GameState&) const = default;
};

// What one key or one whole-word guess did, with all a sentence about it needs.
struct GameOutcome {
    enum Kind {
        Nothing,   // a key that is no letter the game takes
        Hit,       // the letter stands in the word
        Miss,      // it does not; one more piece of the scaffold
        Lost,      // a miss with the whole scaffold drawn
        WordRight, // the whole word typed correctly
        WordWrong, // anything else typed as the whole word; nothing changes
    };
    Kind What = Nothing;
    char Letter = '\0';          // the guessed letter's byte, in upper case (Hit, Miss, Lost)
    std::vector<int> Boxes;      // the boxes, from 1, the letter or word filled (Hit, WordRight)
    int Gained = 0;              // points earned by this guess
    int Points = 0;              // points afterwards; after a loss the points of the lost game
    int Misses = 0;              // pieces shown afterwards; after a miss, the number of its piece
    bool Solved = false;         // the guess completed the word, and a new one was drawn
    std::string_view SolvedWord; // the completed word, in upper case
    std::string_view MissedWord; // the word a loss gives away, in upper case: a player's list only
    int Level = FirstLevel;      // the level afterwards
    bool TenthLevelDone = false; // the word completed was the last level's
    int HandOver = -1;           // the points to hand to the save, or -1 for none
    int Game = 0;                // the game whose points those are (State().Game when handed)
    GameExit WayBack = GameExit::MainMenu; // where the saves of those points lead the player
};

// The rules of one difficulty's game, apart from any window: a key or a whole word goes in, and
// what happened comes out. The game is given its words when it is made, and with them the letters
// it takes. The clock and the generator come from the toolkit's runtime, so a test can fix the
// words drawn.
class GameModel {
public:
    // A game on the difficulty's own words.
    explicit GameModel(Difficulty difficulty);
    explicit GameModel(GameWords words);

    Difficulty GameDifficulty() const { return Playing.Of(); }
    const GameWords& Words() const { return Playing; }
    const GameState& State() const { return Now; }
    std::string_view Word() const;
    int BoxCount() const { return WordLength(GameDifficulty()); }
    // What box number 1 to BoxCount() shows: one upper-case letter, Polish ones included, or
    // nothing.
    QString BoxText(int number) const;

    // A new game as the window starts it: no word used yet, an empty board, no points, and a
    // first word drawn. The level is left as it is.
    void Start();
    // The player comes to the game from the difficulty window.
    void Enter();
    // Empties the boxes and takes the scaffold down; word, level and points stay.
    void ClearBoard();
    // What leaving the game window by `way` hands over; nothing changes until Leave.
    GameOutcome Leaving(GameExit way) const;
    // The player has left by `way`, once its points were handed over: an empty board, and after
    // POWRÓT no points.
    void Leave(GameExit way);

    // One key, judged once against the word current when it came.
    GameOutcome Press(QChar key);
    // The whole word as typed: its lower-case form, exactly, once the typed text is composed
    // (a letter typed as a base letter and a combining mark is the letter).
    GameOutcome Guess(const QString& typed);

    // Puts the game in a given position, as a test or a benchmark sets up the board.
    void Restore(const GameState& state);

private:
    void ResetPoints();
    // A wrong letter: the next piece, or the loss once all eleven are drawn.
    GameOutcome RegisterMiss();
    // When every box shows its letter of the word: a clear board, the level raised up to the
    // last, and a word drawn that this game has not had.
    GameOutcome CheckWordComplete();
    // Fills in the points, misses and level the game has now.
    void Report(GameOutcome& outcome) const;
    int DrawWord();

    GameWords Playing;
    std::optional<ListDraw> ListOrder; // a player's list only
    GameState Now;
};
