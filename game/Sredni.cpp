#include "game/Sredni.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() {
    setWindowTitle(QStringLiteral("Nowa gra << Średni >>"));
    SetFrame({TFrame::Sizeable, 539, 370, biClose | biMinimize});
}
