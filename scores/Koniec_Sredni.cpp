#include "scores/Koniec_Sredni.h"

TForm12* Form12 = nullptr;

TForm12::TForm12() {
    setWindowTitle(QStringLiteral("GRATULACJE !!!"));
    SetFrame({TFrame::Sizeable, 679, 411, biClose | biMinimize});
}
