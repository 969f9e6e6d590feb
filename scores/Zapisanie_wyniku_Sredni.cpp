#include "scores/Zapisanie_wyniku_Sredni.h"

TForm15* Form15 = nullptr;

TForm15::TForm15() {
    setWindowTitle(QStringLiteral("Wpisywanie imienia"));
    SetFrame({TFrame::Fixed, 345, 152, biClose | biMinimize});
}
