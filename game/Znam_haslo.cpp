#include "game/Znam_haslo.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() {
    setWindowTitle(QStringLiteral("Znam hasło"));
    SetFrame({TFrame::Fixed, 362, 150, biClose | biMinimize | biMaximize});
}
