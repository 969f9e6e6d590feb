/*
 * Sets the global application pointer first, since creating the windows later goes through it.
 */
#include "app/Startup.h"

#include "app/Windows.h"
#include "toolkit/Application.h"

#include <QtGlobal>

// Stands outside any namespace, as Q_INIT_RESOURCE needs of its caller.
static void LoadResources() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(icons);
}

void StartToolkit(TApplication& application) {
    Application = &application;
    Application->Initialize();
    LoadResources();
    Application->SetTitle(QStringLiteral("Wradolenka"));
}

void StartProgram(const AllGameWords& words) {
    MakeWindows(words);
}
