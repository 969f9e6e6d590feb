#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/PlayerWords.h"
#include "app/ScoreFolder.h"
#include "app/Startup.h"
#include "toolkit/Application.h"
#include "toolkit/Text.h"

#include <QApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

// What Qt said while connecting to the display, kept back unless the connection fails.
QStringList StartupMessages;

bool NoDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Without a display Qt aborts with a long trace; a player only needs to know why. Any other
// failure keeps Qt's own words: the hint would send the player looking in the wrong place.
void ReportStartupFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        StartupMessages.append(message);
        return;
    }
    if (NoDisplay()) {
        const QString hint = TranslateForPlayer(
            "Startup",
            QT_TRANSLATE_NOOP("Startup", "no display to open the game window on (is DISPLAY or "
                                         "WAYLAND_DISPLAY set?)"));
        std::fprintf(stderr, "wradolenka: %s\n", hint.toLocal8Bit().constData());
    } else {
        StartupMessages.append(message);
        for (const QString& line : StartupMessages)
            std::fprintf(stderr, "wradolenka: %s\n", line.toLocal8Bit().constData());
    }
    _exit(1);
}

// What the scores need of the system before any is read or written; false after telling the
// player why the game cannot run.
bool ReadyForScores() {
    // A limit on file size is a full disk to the player: the save reports it, rather than the
    // signal ending the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    if (CodePageAvailable())
        return true;
    Application->ShowMessage(QStringLiteral(
        "Brak konwertera znaków Windows-1250: polskie litery imion w wynikach zostałyby "
        "utracone. Gra nie może zostać uruchomiona."));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const CommandLineAnswer answer = AnswerCommandLine(argc, argv);
    if (answer.ExitStatus)
        return *answer.ExitStatus;
    // Reading the system's font configuration is the dearest step of start-up; it runs beside
    // the connection to the display instead of after it.
    std::thread fontConfiguration([] { FcInit(); });
    const QtMessageHandler previous = qInstallMessageHandler(ReportStartupFailure);
    QApplication qtApplication(argc, argv);
    qInstallMessageHandler(previous);
    StartupMessages.clear();
    fontConfiguration.join();
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.wradolenka.Wradolenka"));

    TApplication application;
    try {
        StartToolkit(application);
        if (!ReadyForScores())
            return 1;
        const std::unique_ptr<ScoreFolderLock> scoreFolderLock = OpenScoreFolder();
        if (!scoreFolderLock)
            return 1;
        // A list given on the command line stands in for the one that lives with the scores.
        StartProgram(answer.Words ? *answer.Words : PlayScoreFolderWords());
        return Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
        return 1;
    }
}
