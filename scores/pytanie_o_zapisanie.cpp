#include "scores/pytanie_o_zapisanie.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() {
    setWindowTitle(QStringLiteral("Zapisanie wyniku"));
    SetFrame({TFrame::Fixed, 321, 131, biClose | biMinimize});
}
