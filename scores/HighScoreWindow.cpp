#include "scores/HighScoreWindow.h"
#include "ui_HighScoreWindow.h"

#include "common/Difficulty.h"
#include "scores/ScoreFiles.h"
#include "toolkit/Controls.h"
#include "toolkit/Text.h"

namespace {
constexpr int ColumnGap = 4;
} // namespace

THighScoreWindow::THighScoreWindow() {
    Layout = std::make_unique<Ui_THighScoreWindow>();
    Layout->setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    NameLabels = {{{Layout->easyName1, Layout->easyName2, Layout->easyName3},
                   {Layout->mediumName1, Layout->mediumName2, Layout->mediumName3},
                   {Layout->hardName1, Layout->hardName2, Layout->hardName3}}};
    ScoreLabels = {{{Layout->easyScore1, Layout->easyScore2, Layout->easyScore3},
                    {Layout->mediumScore1, Layout->mediumScore2, Layout->mediumScore3},
                    {Layout->hardScore1, Layout->hardScore2, Layout->hardScore3}}};
    // A name of thirty wide letters is wider than the room before its score; it is cut at the
    // score column rather than written over the score and the next column. The whole name
    // stays the label's text and shows as its hint.
    for (int column = 0; column < 3; ++column)
        for (int place = 0; place < 3; ++place) {
            NameLabels[column][place]->setMaximumWidth(ScoreLabels[column][place]->x() -
                                                       NameLabels[column][place]->x() - ColumnGap);
            // Read out with each entry, as a seeing player reads the heading above its column.
            const QString where =
                QStringLiteral("%1, miejsce %2")
                    .arg(QString::fromUtf8(NamesOf(AllDifficulties[column]).Polish))
                    .arg(place + 1);
            NameLabels[column][place]->setAccessibleDescription(where);
            ScoreLabels[column][place]->setAccessibleDescription(where +
                                                                 QStringLiteral(", punkty"));
        }
    Layout->backButton->OnClick = [this] { BackClicked(); };
}

THighScoreWindow::~THighScoreWindow() = default;

void THighScoreWindow::FormActivate() {
    for (Difficulty difficulty : AllDifficulties) {
        const ScoreTable entries = ReadHighScores(difficulty);
        const size_t column = DifficultyIndex(difficulty);
        for (int place = 0; place < 3; ++place) {
            const QString name = FromCodePage(entries[place].Name).remove(QChar(u'\n'));
            NameLabels[column][place]->setText(name);
            NameLabels[column][place]->setToolTip(PlainToolTip(name));
            ScoreLabels[column][place]->setText(FromCodePage(entries[place].ScoreText));
        }
    }
}

void THighScoreWindow::BackClicked() {
    Close();
}

void THighScoreWindow::FormClose() {
    Hide();
    emit MainMenuWanted();
}
