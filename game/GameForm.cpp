#include "game/GameForm.h"
#include "ui_GameForm.h"

#include "app/Quellow.h"
#include "app/WindowFamilies.h"
#include "game/GameTable.h"
#include "game/Spoken.h"
#include "game/WordTable.h"
#include "scores/ScoreFiles.h"
#include "scores/ScoreWindows.h"
#include "toolkit/Accessible.h"
#include "toolkit/Controls.h"
#include "toolkit/Text.h"

#include <algorithm>

namespace {

constexpr int BoxTop = 56;
constexpr int BoxWidth = 24;
constexpr int BoxHeight = 28;
constexpr int LastLevel = 10;

bool IsLatinLetter(QChar key) {
    const char16_t code = key.unicode();
    return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
}

} // namespace

TGameForm::TGameForm(Difficulty difficulty) : Row(RowOf(difficulty)), Family(FamilyOf(difficulty)) {
    Layout = std::make_unique<Ui_TGameForm>();
    Layout->setupUi(this);
    setWindowTitle(QString::fromUtf8(Row.GameCaption));
    const int boxCount = WordLength(difficulty);
    for (int number = 1; number <= boxCount; ++number) {
        auto* box = new TShownEdit(this);
        box->setObjectName(QStringLiteral("Edit%1").arg(number));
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
    Scaffold = {Layout->nogaP, Layout->nogaL,  Layout->slup_pionowy, Layout->slup_poziomy,
                Layout->lina,  Layout->glowa,  Layout->tuluw,        Layout->rekaL,
                Layout->rekaP, Layout->nuzkaL, Layout->nuzkaP};
    Layout->nuzkaP->move(Row.NuzkaPLeft, Layout->nuzkaP->y());
    TellMisses();
    Layout->Image1->OnClick = [this] { Image1Click(); };
    Layout->Image2->OnClick = [this] { Image2Click(); };
    Layout->Image3->OnClick = [this] { Image3Click(); };
    SetFrame({TFrame::FitContent, Row.GameIcons});
}

TGameForm::~TGameForm() = default;

std::string_view TGameForm::CurrentWordText() const {
    return WordOf(Row.GameDifficulty, CurrentWord);
}

void TGameForm::FormCreate() {
    ExitToDifficulty = false;
    UsedWords = {};
    ClearBoard();
    ResetPoints();
    CurrentWord = DrawNextWord(UsedWords);
}

// Coming back to the window continues the same word, level and points on an empty board.
void TGameForm::FormActivate() {
    ClearBoard();
}

void TGameForm::FormClose() {
    ClearBoard();
    Hide();
    Form1->Show();
}

void TGameForm::ClearBoard() {
    for (TImage* piece : Scaffold)
        piece->hide();
    // Emptying an empty box would still lay its text out again, on every activation.
    for (TEdit* box : Boxes)
        if (!box->text().isEmpty())
            box->clear();
    TellMisses();
}

void TGameForm::AddPoint() {
    ++Points;
    Layout->Label4->setText(IntToStr(Points));
    TellBoard();
}

void TGameForm::ResetPoints() {
    Points = 0;
    Layout->Label4->setText(IntToStr(0));
    TellBoard();
}

void TGameForm::RegisterMiss() {
    if (!Layout->nuzkaP->isHidden()) {
        // The lost game's points go to the hand-off first, so that ZAPISZ WYNIK saves them.
        HandOffPoints();
        ClearBoard();
        ResetPoints();
        Layout->Label8->setText(IntToStr(1));
        Family.LostWindow()->Show();
        Hide();
    }
    // Testing from the last piece back to the first lets each piece be tested before this same
    // miss could show it, so a miss adds exactly one piece.
    for (size_t piece = Scaffold.size() - 1; piece >= 1; --piece)
        if (!Scaffold[piece - 1]->isHidden())
            Scaffold[piece]->show();
    if (Layout->nogaP->isHidden())
        Layout->nogaP->show();
    TellMisses();
}

// A reader cannot see the drawing; the caption above it tells how far it has grown, and a
// change is announced as it happens.
void TGameForm::TellMisses() {
    const QString misses = QStringLiteral("Błędy: %1 z %2").arg(Misses()).arg(Scaffold.size());
    if (Layout->Label2->accessibleDescription() != misses)
        Layout->Label2->setAccessibleDescription(misses);
    TellBoard();
}

int TGameForm::Misses() const {
    return static_cast<int>(std::count_if(Scaffold.begin(), Scaffold.end(),
                                          [](const TImage* piece) { return !piece->isHidden(); }));
}

// In a game nothing but the window itself has the focus, and the focus is what a screen reader
// follows; so the window describes the board as a seeing player takes it in at a glance, which
// is what the reader says of the window when it opens and when the player asks where they are.
// The news of each key is announced apart. A key press changes boxes, points and gallows one by
// one; the description follows once the press is done, so that it holds one whole board.
void TGameForm::TellBoard() {
    if (BoardTellPending)
        return;
    BoardTellPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            BoardTellPending = false;
            QStringList letters;
            for (const TEdit* box : Boxes)
                letters << (box->text().isEmpty() ? QStringLiteral("pusta") : box->text());
            const QString board = QStringLiteral("Kratki: %1. %2. Punkty: %3. Poziom: %4.")
                                      .arg(letters.join(QStringLiteral(", ")),
                                           Layout->Label2->accessibleDescription(),
                                           Layout->Label4->text(), Layout->Label8->text());
            if (accessibleDescription() != board)
                setAccessibleDescription(board);
        },
        Qt::QueuedConnection);
}

void TGameForm::CheckWordComplete(const QStringList& letters) {
    // Boxes have just been written; the level may change below.
    TellBoard();
    for (int number = 1; number <= BoxCount(); ++number)
        if (number > letters.size() || Box(number)->text() != letters[number - 1])
            return;
    ClearBoard();
    const bool lastLevel = Layout->Label8->text() == IntToStr(LastLevel);
    if (lastLevel) {
        HandOffPoints();
        Family.Congratulations()->Show();
    }
    // Downwards, so that a level just raised is not raised again by a later test.
    for (int level = LastLevel - 1; level >= 1; --level)
        if (Layout->Label8->text() == IntToStr(level))
            Layout->Label8->setText(IntToStr(level + 1));
    // The last level's word is told by the congratulations window that it opens.
    if (!lastLevel)
        Announce(this, SolvedPhrase(CurrentWordText(), Points, Layout->Label8->text().toInt()));
    CurrentWord = DrawNextWord(UsedWords);
}

void TGameForm::FormKeyPress(QChar& key) {
    // Only A to Z count: a Polish letter is no guess at all, rather than a guess of whatever
    // Latin letter shares its low byte.
    if (!IsLatinLetter(key))
        return;
    const std::string_view word = CurrentWordText();
    const QChar letter = key.toUpper();
    const std::vector<int> boxes = BoxesOf(word, letter.toLatin1());
    if (boxes.empty()) {
        RegisterMiss();
        // The losing miss is told by the lost window.
        if (isVisible())
            Announce(this,
                     MissPhrase(letter.toLatin1(), Misses(), static_cast<int>(Scaffold.size())));
        return;
    }
    const QString shown(letter);
    // All the letter's boxes are scored before any is written: two new boxes earn two points.
    for (int number : boxes)
        if (Box(number)->text() != shown)
            AddPoint();
    for (int number : boxes)
        Box(number)->setText(shown);
    const int wordBefore = CurrentWord;
    CheckWordComplete(LettersInBoxOrder(word));
    // A hit that completes the word is told with the word.
    if (CurrentWord == wordBefore)
        Announce(this, HitPhrase(letter.toLatin1(), boxes, Points));
    key = QChar();
}

void TGameForm::Image1Click() {
    Family.GuessDialog()->Show();
}

void TGameForm::Image2Click() {
    // The save question that follows saves the points of this game, not an older hand-off; when
    // they cannot be handed over, the player stays with them and may try again.
    if (!HandOffPoints())
        return;
    ExitToDifficulty = true;
    ClearBoard();
    ResetPoints();
    Hide();
    Family.SaveQuestion()->Show();
}

void TGameForm::Image3Click() {
    if (!HandOffPoints())
        return;
    ExitToDifficulty = false;
    ClearBoard();
    Family.SaveQuestion()->Show();
}

bool TGameForm::HandOffPoints() const {
    return SavedOrTold([this] { WriteHandOff(ToCodePage(Layout->Label4->text())); });
}
