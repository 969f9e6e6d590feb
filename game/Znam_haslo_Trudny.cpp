#include "game/Znam_haslo_Trudny.h"

TForm18* Form18 = nullptr;

TForm18::TForm18() {
    setWindowTitle(QStringLiteral("Znam hasło"));
    SetFrame({TFrame::Fixed, 362, 157, biClose | biMinimize | biMaximize});
}
