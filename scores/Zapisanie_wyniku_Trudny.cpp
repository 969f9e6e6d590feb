#include "scores/Zapisanie_wyniku_Trudny.h"

TForm20* Form20 = nullptr;

TForm20::TForm20() {
    setWindowTitle(QStringLiteral("Wpisywanie imienia"));
    SetFrame({TFrame::Fixed, 345, 152, biClose | biMinimize});
}
