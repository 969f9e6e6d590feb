#include "game/LostWindow.h"
#include "ui_LostWindow.h"

#include "game/GameTable.h"
#include "game/Spoken.h"
#include "toolkit/Controls.h"

namespace {

// How far the buttons go down to make room for the missed word.
constexpr int MissedWordRoom = 28;

} // namespace

TLostWindow::TLostWindow(Difficulty difficulty, SaveLedger& saves)
    : TSaveWindow(saves), Row(RowOf(difficulty)) {
    Layout = std::make_unique<Ui_TLostWindow>();
    Layout->setupUi(this);
    setWindowTitle(QString::fromUtf8(Row.LostCaption));
    Layout->lostBanner->move(Layout->lostBanner->pos() + QPoint(Row.BannerShift, 0));
    ButtonsTop = Layout->mainMenuButton->y();
    Layout->tryAgainButton->OnClick = [this] { TryAgainClicked(); };
    Layout->mainMenuButton->OnClick = [this] { MainMenuClicked(); };
    Layout->saveScoreButton->OnClick = [this] { SaveScoreClicked(); };
    SetFrame({TFrame::FitContent, biClose | biMinimize});
}

TLostWindow::~TLostWindow() = default;

void TLostWindow::OfferLoss(const PointsOffer& offer, const QString& missedWord) {
    ShowMissedWord(missedWord);
    Offer(offer);
}

// The word stands in a row of its own between the banner and the buttons; without one the window
// is as designed. A screen reader says a window's description as the window opens, and so the
// word with the loss.
void TLostWindow::ShowMissedWord(const QString& word) {
    const bool shown = !word.isEmpty();
    TLabel* label = Layout->missedWordLabel;
    label->setText(shown ? MissedWordPhrase(word) : QString());
    label->FitNow();
    label->move((width() - label->width()) / 2, label->y());
    label->setVisible(shown);
    setAccessibleDescription(label->text());
    for (TImage* button : {Layout->tryAgainButton, Layout->mainMenuButton, Layout->saveScoreButton})
        button->move(button->x(), ButtonsTop + (shown ? MissedWordRoom : 0));
    FitToContent();
}

void TLostWindow::TryAgainClicked() {
    Hide();
    emit GameWanted();
}

void TLostWindow::MainMenuClicked() {
    Hide();
    emit MainMenuWanted();
}

void TLostWindow::SaveScoreClicked() {
    emit NameEntryWanted(Offered());
    Hide();
}

void TLostWindow::FormClose() {
    Hide();
    emit MainMenuWanted();
}
