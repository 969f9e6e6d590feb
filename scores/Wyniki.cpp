#include "scores/Wyniki.h"

#include "app/Quellow.h"
#include "scores/ScoreFiles.h"
#include "toolkit/Controls.h"
#include "toolkit/Text.h"

TForm9* Form9 = nullptr;

namespace {
constexpr int ColumnGap = 4;
// Read out with each entry, as a seeing player reads the heading above its column.
constexpr const char* ColumnNames[] = {"Łatwy", "Średni", "Trudny"};
} // namespace

TForm9::TForm9() {
    setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    NameLabels = {
        {{Label4, Label10, Label16}, {Label6, Label12, Label18}, {Label8, Label14, Label20}}};
    ScoreLabels = {
        {{Label5, Label11, Label17}, {Label7, Label13, Label19}, {Label9, Label15, Label21}}};
    // A name of thirty wide letters is wider than the room before its score; it is cut at the
    // score column rather than written over the score and the next column. The whole name
    // stays the label's text and shows as its hint.
    for (int column = 0; column < 3; ++column)
        for (int place = 0; place < 3; ++place) {
            NameLabels[column][place]->setMaximumWidth(ScoreLabels[column][place]->x() -
                                                       NameLabels[column][place]->x() - ColumnGap);
            const QString where = QStringLiteral("%1, miejsce %2")
                                      .arg(QString::fromUtf8(ColumnNames[column]))
                                      .arg(place + 1);
            NameLabels[column][place]->setAccessibleDescription(where);
            ScoreLabels[column][place]->setAccessibleDescription(where +
                                                                 QStringLiteral(", punkty"));
        }
    Image5->OnClick = [this] { Image5Click(); };
}

void TForm9::FormActivate() {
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

void TForm9::Image5Click() {
    Close();
}

void TForm9::FormClose() {
    Hide();
    Form1->Show();
}
