#include "game/GameWindow.h"
#include "ui_GameWindow.h"

#include "game/GameTable.h"
#include "game/Spoken.h"
#include "scores/SaveWindow.h"
#include "toolkit/Accessible.h"
#include "toolkit/Controls.h"
#include "toolkit/Text.h"

namespace {

constexpr int BoxTop = 56;
constexpr int BoxWidth = 24;
constexpr int BoxHeight = 28;

} // namespace

TGameWindow::TGameWindow(GameWords words, SaveLedger& saves)
    : Row(RowOf(words.Of())), Model(std::move(words)), Saves(saves) {
    Layout = std::make_unique<Ui_TGameWindow>();
    Layout->setupUi(this);
    setWindowTitle(QString::fromUtf8(Row.GameCaption));
    const int boxCount = Model.BoxCount();
    for (int number = 1; number <= boxCount; ++number) {
        auto* box = new TShownEdit(this);
        box->setObjectName(QStringLiteral("box%1").arg(number));
        // A screen reader reads the box by its place in the word and its letter as the value.
        box->setAccessibleName(QStringLiteral("Kratka %1").arg(number));
        box->setGeometry(Row.BoxLeft[number - 1], BoxTop, BoxWidth, BoxHeight);
        // One font change, not two: each one lays the box's text out again.
        QFont letters = box->font();
        letters.setBold(true);
        letters.setPixelSize(16);
        box->setFont(letters);
        // Disabled boxes never take the focus, so every key reaches FormKeyPress; they still
        // show their letters as plainly as an enabled box would.
        box->setEnabled(false);
        QPalette colours = box->palette();
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            colours.setColor(QPalette::Disabled, role, Qt::black);
        colours.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        box->setPalette(colours);
        box->setReadOnly(number < boxCount || Row.LastBoxReadOnly);
        Boxes.push_back(box);
    }
    Scaffold = {Layout->baseRight, Layout->baseLeft, Layout->post,    Layout->beam,
                Layout->rope,      Layout->head,     Layout->body,    Layout->leftArm,
                Layout->rightArm,  Layout->leftLeg,  Layout->rightLeg};
    Layout->rightLeg->move(Layout->rightLeg->pos() + QPoint(Row.RightLegShift, 0));
    Render();
    Layout->knowTheWordButton->OnClick = [this] { KnowTheWordClicked(); };
    Layout->backButton->OnClick = [this] { BackClicked(); };
    Layout->mainMenuButton->OnClick = [this] { MainMenuClicked(); };
    SetFrame({TFrame::FitContent, Row.GameIcons});
}

TGameWindow::~TGameWindow() = default;

void TGameWindow::FormCreate() {
    Model.Start();
    Render();
}

// Coming back to the window continues the same word, level and points on an empty board.
void TGameWindow::FormActivate() {
    ClearBoard();
}

void TGameWindow::FormClose() {
    ClearBoard();
    Hide();
    emit MainMenuWanted();
}

void TGameWindow::ClearBoard() {
    Model.ClearBoard();
    Render();
}

void TGameWindow::Enter() {
    Model.Enter();
    Render();
}

bool TGameWindow::GuessWord(const QString& typed) {
    const GameOutcome outcome = Model.Guess(typed);
    Play(outcome);
    return outcome.What == GameOutcome::WordRight;
}

void TGameWindow::Restore(const GameState& state) {
    Model.Restore(state);
    Render();
}

void TGameWindow::FormKeyPress(QChar key) {
    Play(Model.Press(key));
}

void TGameWindow::Play(const GameOutcome& outcome) {
    if (outcome.What == GameOutcome::Lost) {
        // The lost game's points go to the hand-off while the board still shows them, so that
        // ZAPISZ WYNIK saves them.
        const PointsOffer lost = OfferOf(outcome);
        HandOver(lost);
        Render();
        emit LostWindowWanted(lost, WordText(outcome.MissedWord));
        Hide();
        return;
    }
    Render();
    Tell(outcome);
    if (outcome.TenthLevelDone) {
        const PointsOffer finished = OfferOf(outcome);
        HandOver(finished);
        emit CongratulationsWanted(finished);
    }
}

// The news of each key or word in one phrase. A loss and the last level's word are told by the
// windows they open; a key that completes the word is told with the word.
void TGameWindow::Tell(const GameOutcome& outcome) {
    if (outcome.TenthLevelDone)
        return;
    if (outcome.Solved)
        Announce(this, SolvedPhrase(outcome.SolvedWord, outcome.Points, outcome.Level));
    else if (outcome.What == GameOutcome::Hit)
        Announce(this, HitPhrase(outcome.Letter, outcome.Boxes, outcome.Points));
    else if (outcome.What == GameOutcome::Miss)
        Announce(this, MissPhrase(outcome.Letter, outcome.Misses, ScaffoldPieces));
}

void TGameWindow::Render() {
    const GameState& state = Model.State();
    for (int piece = 0; piece < ScaffoldPieces; ++piece)
        if (Scaffold[piece]->isHidden() == (piece < state.Misses))
            Scaffold[piece]->setVisible(piece < state.Misses);
    // Writing a box that already shows the text would still lay it out again, on every
    // activation.
    for (int number = 1; number <= BoxCount(); ++number) {
        const QString text = Model.BoxText(number);
        if (Box(number)->text() != text)
            Box(number)->setText(text);
    }
    Layout->pointsLabel->setText(IntToStr(state.Points));
    Layout->levelLabel->setText(IntToStr(state.Level));
    // A reader cannot see the drawing; the caption above it tells how far it has grown, and a
    // change is announced as it happens.
    const QString misses = MissesPhrase(state.Misses, ScaffoldPieces);
    if (Layout->gallowsLabel->accessibleDescription() != misses)
        Layout->gallowsLabel->setAccessibleDescription(misses);
    TellBoard();
}

// In a game nothing but the window itself has the focus, and the focus is what a screen reader
// follows; so the window describes the board as a seeing player takes it in at a glance, which
// is what the reader says of the window when it opens and when the player asks where they are.
// The news of each key is announced apart. A key press changes boxes, points and gallows one by
// one; the description follows once the press is done, so that it holds one whole board.
void TGameWindow::TellBoard() {
    if (BoardTellPending)
        return;
    BoardTellPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            BoardTellPending = false;
            const GameState& state = Model.State();
            QStringList boxes;
            for (int number = 1; number <= BoxCount(); ++number)
                boxes << Model.BoxText(number);
            const QString board =
                BoardPhrase(boxes, state.Misses, ScaffoldPieces, state.Points, state.Level);
            if (accessibleDescription() != board)
                setAccessibleDescription(board);
        },
        Qt::QueuedConnection);
}

void TGameWindow::KnowTheWordClicked() {
    emit GuessDialogWanted();
}

void TGameWindow::BackClicked() {
    Leave(GameExit::Back);
}

void TGameWindow::MainMenuClicked() {
    Leave(GameExit::MainMenu);
}

// When the points cannot be handed over, the player stays in the game with them and may try
// again; a way out that could not hand them over never takes them away.
void TGameWindow::Leave(GameExit way) {
    const PointsOffer offer = OfferOf(Model.Leaving(way));
    if (!HandOver(offer))
        return;
    Model.Leave(way);
    Render();
    if (way == GameExit::Back)
        Hide();
    emit SaveQuestionWanted(offer);
}

PointsOffer TGameWindow::OfferOf(const GameOutcome& outcome) {
    return Saves.NewOffer(Model.GameDifficulty(), outcome.Game, outcome.HandOver, outcome.WayBack);
}

// A save of points whose hand-off failed hands them over again, so the window that offers them
// still saves this game's points once the disk takes them.
bool TGameWindow::HandOver(const PointsOffer& offer) {
    return SavedOrTold([this, &offer] { Saves.HandOver(offer); });
}
