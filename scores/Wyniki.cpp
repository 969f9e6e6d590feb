#include "scores/Wyniki.h"

TForm9* Form9 = nullptr;

TForm9::TForm9() {
    setWindowTitle(QStringLiteral("Wyniki"));
    SetFrame({TFrame::Fixed, 474, 375, biClose | biMinimize});
}
