#include "game/Przegrales_Trudny.h"

TForm21* Form21 = nullptr;

TForm21::TForm21() {
    setWindowTitle(QStringLiteral("Przegrałeś !!!"));
    SetFrame({TFrame::Sizeable, 486, 154, biClose | biMinimize});
}
