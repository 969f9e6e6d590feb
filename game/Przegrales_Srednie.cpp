#include "game/Przegrales_Srednie.h"

TForm16* Form16 = nullptr;

TForm16::TForm16() {
    setWindowTitle(QStringLiteral("Przegrałeś"));
    SetFrame({TFrame::Sizeable, 486, 154, biClose | biMinimize});
}
