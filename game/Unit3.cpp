#include "game/Unit3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() {
    setWindowTitle(QStringLiteral("Nowa Gra << Łatwy >>"));
    SetFrame({TFrame::Sizeable, 539, 370, biClose | biMinimize});
}
