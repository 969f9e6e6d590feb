#include "scores/Zapisanie_wyniku.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() {
    setWindowTitle(QStringLiteral("Wpisywanie imienia"));
    SetFrame({TFrame::Fixed, 345, 152, biClose | biMinimize});
}
