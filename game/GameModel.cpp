#include "game/GameModel.h"

#include <algorithm>

namespace {

// A whole word has always earned points for its first five boxes only, in every difficulty.
constexpr int ScoredBoxesOfAWord = 5;

} // namespace

GameModel::GameModel(Difficulty difficulty) : GameModel(GameWords(difficulty)) {}

GameModel::GameModel(GameWords words) : Playing(std::move(words)) {
    if (Playing.IsPlayersList())
        ListOrder.emplace(Playing.Count());
}

std::string_view GameModel::Word() const {
    return Playing.Word(Now.CurrentWord);
}

QString GameModel::BoxText(int number) const {
    const char shown = Now.Shown[number - 1];
    return shown == '\0' ? QString() : QString(QChar(LetterCharacter(shown)));
}

void GameModel::Start() {
    Now.UsedWords = {};
    Now.LastExit = GameExit::MainMenu;
    ClearBoard();
    ResetPoints();
    Now.CurrentWord = DrawWord();
}

int GameModel::DrawWord() {
    return ListOrder ? ListOrder->Next() : DrawNextWord(Now.UsedWords);
}

// Only Easy starts with a clean score; Medium and Hard keep the points they were left with.
void GameModel::Enter() {
    if (GameDifficulty() != Difficulty::Easy)
        return;
    ClearBoard();
    ResetPoints();
}

void GameModel::ClearBoard() {
    Now.Shown.fill('\0');
    Now.Misses = 0;
}

void GameModel::ResetPoints() {
    Now.Points = 0;
    ++Now.Game;
}

GameOutcome GameModel::RegisterMiss() {
    GameOutcome outcome;
    if (Now.Misses >= ScaffoldPieces) {
        outcome.What = GameOutcome::Lost;
        const int lostPoints = Now.Points;
        const int lostGame = Now.Game;
        ClearBoard();
        ResetPoints();
        Now.Level = FirstLevel;
        // A player's list may hold words a pupil has never seen written, so its loss shows the
        // word, and the next game goes on to another rather than to the one just given away. The
        // game's own words keep theirs hidden, and the player tries the same word again.
        if (Playing.IsPlayersList()) {
            outcome.MissedWord = Word();
            Now.CurrentWord = DrawWord();
        }
        Report(outcome);
        outcome.Points = lostPoints;
        // While the lost window shows, ZAPISZ WYNIK saves the lost game's points.
        outcome.HandOver = lostPoints;
        outcome.Game = lostGame;
        return outcome;
    }
    outcome.What = GameOutcome::Miss;
    ++Now.Misses;
    Report(outcome);
    return outcome;
}

GameOutcome GameModel::CheckWordComplete() {
    GameOutcome outcome;
    const std::string_view word = Word();
    bool whole = true;
    for (int number = 1; whole && number <= BoxCount(); ++number)
        whole = Now.Shown[number - 1] == word[number - 1];
    if (whole) {
        outcome.Solved = true;
        outcome.SolvedWord = Word();
        ClearBoard();
        outcome.TenthLevelDone = Now.Level == LastLevel;
        Now.Level = std::min(Now.Level + 1, LastLevel);
        Now.CurrentWord = DrawWord();
    }
    Report(outcome);
    if (outcome.TenthLevelDone)
        outcome.HandOver = outcome.Points;
    return outcome;
}

// Both ways hand over the points as they stand, so that the save question that follows saves
// this game's points.
GameOutcome GameModel::Leaving(GameExit way) const {
    GameOutcome outcome;
    Report(outcome);
    outcome.HandOver = Now.Points;
    outcome.WayBack = way;
    return outcome;
}

// Both ways clear the board; POWRÓT drops the points, GŁÓWNE MENU keeps them.
void GameModel::Leave(GameExit way) {
    Now.LastExit = way;
    ClearBoard();
    if (way == GameExit::Back)
        ResetPoints();
}

GameOutcome GameModel::Press(QChar key) {
    // On the game's own words only A to Z count: a Polish letter is no guess at all, rather than
    // a guess of whatever Latin letter shares its low byte. A player's list takes the Polish
    // letters too.
    const char letter = LetterCode(key.unicode(), Playing.Letters());
    if (letter == '\0') {
        GameOutcome outcome;
        Report(outcome);
        return outcome;
    }
    const std::string_view word = Word();
    std::vector<int> boxes = BoxesOf(word, letter);
    if (boxes.empty()) {
        GameOutcome outcome = RegisterMiss();
        outcome.Letter = letter;
        return outcome;
    }
    // All the letter's boxes are scored before any is written: two new boxes earn two points.
    int gained = 0;
    for (int number : boxes)
        if (Now.Shown[number - 1] != letter)
            ++gained;
    Now.Points += gained;
    for (int number : boxes)
        Now.Shown[number - 1] = letter;
    // Checked after every hit, also of a letter already shown.
    GameOutcome outcome = CheckWordComplete();
    outcome.What = GameOutcome::Hit;
    outcome.Letter = letter;
    outcome.Boxes = std::move(boxes);
    outcome.Gained = gained;
    return outcome;
}

GameOutcome GameModel::Guess(const QString& typed) {
    const std::string_view word = Word();
    const QString expected = WordText(word).toLower();
    if (typed.normalized(QString::NormalizationForm_C) != expected) {
        GameOutcome outcome;
        outcome.What = GameOutcome::WordWrong;
        Report(outcome);
        return outcome;
    }
    // Counted before the boxes are written, while the letters not yet guessed are empty.
    int gained = 0;
    for (int number = 1; number <= std::min(ScoredBoxesOfAWord, BoxCount()); ++number)
        if (Now.Shown[number - 1] == '\0')
            ++gained;
    Now.Points += gained;
    std::vector<int> filled;
    for (int number = 1; number <= BoxCount(); ++number) {
        if (Now.Shown[number - 1] == '\0')
            filled.push_back(number);
        Now.Shown[number - 1] = word[number - 1];
    }
    GameOutcome outcome = CheckWordComplete();
    outcome.What = GameOutcome::WordRight;
    outcome.Boxes = std::move(filled);
    outcome.Gained = gained;
    return outcome;
}

void GameModel::Restore(const GameState& state) {
    Now = state;
    Now.CurrentWord = std::clamp(Now.CurrentWord, 1, Playing.Count());
    Now.Level = std::clamp(Now.Level, FirstLevel, LastLevel);
    Now.Misses = std::clamp(Now.Misses, 0, ScaffoldPieces);
    for (int box = BoxCount(); box < LongestWord; ++box)
        Now.Shown[box] = '\0';
}

void GameModel::Report(GameOutcome& outcome) const {
    outcome.Game = Now.Game;
    outcome.WayBack = Now.LastExit;
    outcome.Points = Now.Points;
    outcome.Misses = Now.Misses;
    outcome.Level = Now.Level;
}
