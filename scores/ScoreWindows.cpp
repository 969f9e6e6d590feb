#include "scores/ScoreWindows.h"

#include "scores/ScoreFormat.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

constexpr TScoreWindowsRow Rows[] = {
    {Difficulty::Easy, "big_latwy", "ŁATWY", QSize(195, 66), 0, 0, TFrame{TFrame::Fixed, biNone}},
    {Difficulty::Medium, "big_sredni", "ŚREDNI", QSize(205, 74), 8, 8,
     TFrame{TFrame::Sizeable, biClose | biMinimize}},
    {Difficulty::Hard, "big_trudny", "TRUDNY", QSize(229, 66), 8, 8, TFrame{TFrame::Fixed, biNone}},
};
static_assert(OneRowPerDifficulty(Rows), "ScoreWindows finds a row by its difficulty's index");

// Drops every name mark as it comes in, then whatever of the new text overflows the field, so
// that a pasted name loses only what cannot be stored and the marks do not count against it.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        for (qsizetype i = input.size(); i-- > 0;) {
            if (input[i] != QLatin1Char(NameMark))
                continue;
            input.remove(i, 1);
            if (i < position)
                --position;
        }
        const qsizetype overflow = input.size() - MaxNameLength;
        if (overflow > 0) {
            // The new text ends at the cursor; what overflows is cut from its end.
            const qsizetype end = std::min<qsizetype>(position, input.size());
            const qsizetype cut = std::max<qsizetype>(0, end - overflow);
            input.remove(cut, overflow);
            position = static_cast<int>(cut);
        }
        return Acceptable;
    }
};

} // namespace

const TScoreWindowsRow& ScoreWindows(Difficulty difficulty) {
    return Rows[DifficultyIndex(difficulty)];
}

void LimitToNameField(QLineEdit* box) {
    box->setValidator(new NameValidator(box));
}
