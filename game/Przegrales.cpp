#include "game/Przegrales.h"

TForm10* Form10 = nullptr;

TForm10::TForm10() {
    setWindowTitle(QStringLiteral("Przegrałeś"));
    SetFrame({TFrame::Sizeable, 486, 154, biClose | biMinimize});
}
