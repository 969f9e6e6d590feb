#pragma once

#include "common/Difficulty.h"
#include "game/GameModel.h"
#include "scores/HandOff.h"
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
    // The board of the words' difficulty, playing those words; it hands its points over to the
    // saves of `saves`.
    TGameWindow(GameWords words, SaveLedger& saves);
    ~TGameWindow() override;

    const GameModel& Game() const { return Model; }
    std::string_view CurrentWordText() const { return Model.Word(); }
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
    // Each save window is offered the points of the game that opened it, with the way back.
    void SaveQuestionWanted(const PointsOffer& offer);
    // With the word the loss gives away, as the player reads it; empty when it gives none.
    void LostWindowWanted(const PointsOffer& offer, const QString& missedWord);
    void CongratulationsWanted(const PointsOffer& offer);
    // The window was closed: the player goes to the main menu, leaving the game for later.
    void MainMenuWanted();

private:
    // Shows what the outcome changed and leads the player on where it says.
    void Play(const GameOutcome& outcome);
    // Brings every control in line with the model.
    void Render();
    // Leaves by POWRÓT or GŁÓWNE MENU towards the save question.
    void Leave(GameExit way);
    // The points the outcome hands over, as this game's save windows are offered them.
    PointsOffer OfferOf(const GameOutcome& outcome);
    // Writes them to the hand-off; false, after telling the player why, when it could not.
    bool HandOver(const PointsOffer& offer);
    // Has a screen reader say what the outcome did.
    void Tell(const GameOutcome& outcome);
    void TellBoard();

    const GameTableRow& Row;
    std::vector<TEdit*> Boxes;
    std::array<TImage*, ScaffoldPieces> Scaffold{}; // in the order misses reveal the pieces
    bool BoardTellPending = false;

    GameModel Model;
    SaveLedger& Saves;
    std::unique_ptr<Ui_TGameWindow> Layout;
};
