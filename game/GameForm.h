#pragma once

#include "common/Difficulty.h"
#include "game/WordDraw.h"
#include "toolkit/Form.h"

#include <QStringList>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class TEdit;
class TImage;
struct GameTableRow;
struct WindowFamily;
class Ui_TGameForm;

// The board of one difficulty and the owner of the games played on it. Hidden or shown, the
// window keeps its word, level and points for the whole run of the program.
class TGameForm : public TForm {
    Q_OBJECT

public:
    explicit TGameForm(Difficulty difficulty);
    ~TGameForm() override;

    std::string_view CurrentWordText() const;
    // Whether the game was last left by POWRÓT, towards the difficulty window.
    bool ExitsToDifficulty() const { return ExitToDifficulty; }
    int BoxCount() const { return static_cast<int>(Boxes.size()); }
    // Box number 1 to BoxCount().
    TEdit* Box(int number) const { return Boxes[number - 1]; }

    void ClearBoard();
    void AddPoint();
    void ResetPoints();
    void RegisterMiss();
    void CheckWordComplete(const QStringList& letters);

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void FormKeyPress(QChar& key) override;
    void Image1Click();
    void Image2Click();
    void Image3Click();

private:
    // False, after telling the player why, when the points could not be handed over.
    bool HandOffPoints() const;
    void TellMisses();
    int Misses() const;
    void TellBoard();

    const GameTableRow& Row;
    const WindowFamily& Family;
    std::vector<TEdit*> Boxes;
    std::array<TImage*, 11> Scaffold{}; // in the order misses reveal the pieces
    bool BoardTellPending = false;

    int CurrentWord = 1;
    UsedWordList UsedWords;
    int Points = 0;
    bool ExitToDifficulty = false;
    std::unique_ptr<Ui_TGameForm> Layout;
};
