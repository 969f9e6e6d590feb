#include "app/ScoreFolder.h"
#include "app/Startup.h"
#include "toolkit/Application.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

// Without a display Qt aborts with a long trace; a player only needs to know why.
static void ReportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    std::fputs("quellow: no display to open the game window on (is DISPLAY or WAYLAND_DISPLAY "
               "set?)\n",
               stderr);
    _exit(1);
}

int main(int argc, char** argv) {
    // Reading the system's font configuration is the dearest step of start-up; it runs beside
    // the connection to the display instead of after it.
    std::thread fontConfiguration([] { FcInit(); });
    const QtMessageHandler previous = qInstallMessageHandler(ReportMissingDisplay);
    QApplication qtApplication(argc, argv);
    qInstallMessageHandler(previous);
    fontConfiguration.join();
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.wradolenka.Wradolenka"));

    TApplication application;
    Application = &application;
    try {
        Application->Initialize();
        StartProgram();
        const std::unique_ptr<QLockFile> scoreFolder = OpenScoreFolder();
        if (!scoreFolder)
            return 1;
        return Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
        return 0;
    }
}
