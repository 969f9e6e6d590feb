#include "game/Znam_haslo_Sredni.h"

TForm17* Form17 = nullptr;

TForm17::TForm17() {
    setWindowTitle(QStringLiteral("Znam hasło"));
    SetFrame({TFrame::Fixed, 362, 157, biClose | biMinimize});
}
