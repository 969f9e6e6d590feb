#pragma once

#include "common/Difficulty.h"
#include "game/GameModel.h"
#include "toolkit/Form.h"

#include <QStringList>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class TEdit;
class TImage;
struct GameTableRow;
class Ui_TGameWindow;

// The board of one difficulty: it shows the game its model keeps and hands the model the
// player's keys and words. Hidden or shown, the window keeps its game for the whole run of the
// program. Where the player goes from here it only says; the program's start-up wires the way.
class TGameWindow : public TForm {
    Q_OBJECT

public:
    // The board of the words' difficulty, playing those words.
    explicit TGameWindow(GameWords words);
    ~TGameWindow() override;

    const GameModel& Game() const { return Model; }
    std::string_view CurrentWordText() const { return Model.Word(); }
    // Whether the game was last left by POWRÓT, towards the difficulty window.
    bool ExitsToDifficulty() const { return ExitToDifficulty; }
    int BoxCount() const { return static_cast<int>(Boxes.size()); }
    // Box number 1 to BoxCount().
    TEdit* Box(int number) const { return Boxes[number - 1]; }

    void ClearBoard();
    // The player comes to the game from the difficulty window.
    void Enter();
    // Judges the whole word typed in the guess dialog; true when it was the word.
    bool GuessWord(const QString& typed);
    // Sets up a position of the game, as a test or a benchmark needs it, and shows it.
    void Restore(const GameState& state);

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void FormKeyPress(QChar key) override;
    void KnowTheWordClicked();
    void BackClicked();
    void MainMenuClicked();

signals:
    void GuessDialogWanted();
    void SaveQuestionWanted();
    void LostWindowWanted();
    void CongratulationsWanted();
    void MainMenuWanted();

private:
    // Shows what the outcome changed and leads the player on where it says.
    void Play(const GameOutcome& outcome);
    // Brings every control in line with the model.
    void Render();
    // Leaves by POWRÓT or GŁÓWNE MENU towards the save question.
    void Leave(GameExit way);
    // Hands over the points the outcome says to; false, after telling the player why, when
    // they could not be.
    bool HandOver(const GameOutcome& outcome) const;
    // Has a screen reader say what the outcome did.
    void Tell(const GameOutcome& outcome);
    void TellBoard();

    const GameTableRow& Row;
    std::vector<TEdit*> Boxes;
    std::array<TImage*, ScaffoldPieces> Scaffold{}; // in the order misses reveal the pieces
    bool BoardTellPending = false;

    GameModel Model;
    bool ExitToDifficulty = false;
    std::unique_ptr<Ui_TGameWindow> Layout;
};
