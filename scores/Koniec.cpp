#include "scores/Koniec.h"

TForm11* Form11 = nullptr;

TForm11::TForm11() {
    setWindowTitle(QStringLiteral("GRATULACJE !!!"));
    SetFrame({TFrame::Fixed, 679, 411, biNone});
}
