#include "scores/Koniec_Trudny.h"

TForm22* Form22 = nullptr;

TForm22::TForm22() {
    setWindowTitle(QStringLiteral("GRATULACJE !!!"));
    SetFrame({TFrame::Fixed, 679, 411, biNone});
}
