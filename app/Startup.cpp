#include "app/Startup.h"

#include "app/AboutWindow.h"
#include "app/MainMenu.h"
#include "app/Windows.h"
#include "app/DifficultyWindow.h"
#include "game/Przegrales.h"
#include "game/Przegrales_Srednie.h"
#include "game/Przegrales_Trudny.h"
#include "game/Sredni.h"
#include "game/Trudny.h"
#include "game/Unit3.h"
#include "game/Znam_haslo.h"
#include "game/Znam_haslo_Sredni.h"
#include "game/Znam_haslo_Trudny.h"
#include "scores/Koniec.h"
#include "scores/Koniec_Sredni.h"
#include "scores/Koniec_Trudny.h"
#include "scores/HighScoreWindow.h"
#include "scores/Zapisanie_wyniku.h"
#include "scores/Zapisanie_wyniku_Sredni.h"
#include "scores/Zapisanie_wyniku_Trudny.h"
#include "scores/pytanie_o_zapisanie.h"
#include "scores/pytanie_o_zapisanie_Sredni.h"
#include "scores/pytanie_o_zapisanie_Trudny.h"
#include "toolkit/Application.h"

#include <QtGlobal>

static void LoadResources() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(icons);
}

void StartProgram(TApplication& application) {
    Application = &application;
    Application->Initialize();
    LoadResources();
    Application->SetTitle(QStringLiteral("Wradolenka"));
    // The windows' designed order, Form12 after Form17. What the program relies on is that Form1
    // comes first, which makes it the main window, and that the game windows' creation handlers,
    // which seed the generator and draw the first words, run here in the order Form3, Form4, Form5.
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
    Application->CreateForm(Form7);
    Application->CreateForm(Form8);
    Application->CreateForm(Form9);
    Application->CreateForm(Form10);
    Application->CreateForm(Form11);
    Application->CreateForm(Form13);
    Application->CreateForm(Form14);
    Application->CreateForm(Form15);
    Application->CreateForm(Form16);
    Application->CreateForm(Form17);
    Application->CreateForm(Form12);
    Application->CreateForm(Form18);
    Application->CreateForm(Form19);
    Application->CreateForm(Form20);
    Application->CreateForm(Form21);
    Application->CreateForm(Form22);
    WireWindows();
}
