#include "game/Trudny.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() {
    setWindowTitle(QStringLiteral("Nowa gra << Trudny >>"));
    SetFrame({TFrame::Sizeable, 539, 370, biClose | biMinimize | biMaximize});
}
