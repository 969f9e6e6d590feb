#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The language the player's locale asks for, read as any Linux program reads it: the list in
// LANGUAGE first, then LC_ALL, LC_MESSAGES or LANG. The locale C (or POSIX, or none set) is
// English whatever LANGUAGE says, as gettext has it.
QLocale PlayersLocale();

// The game's windows are Polish whatever the locale; so is what they report.
QLocale WindowsLocale();

// The program's texts, and Qt's own (what its command-line parser says), in the first language
// of `locale` that the program has a catalogue of, English otherwise, installed in the running
// application for as long as this lives.
class ProgramLanguage {
public:
    explicit ProgramLanguage(const QLocale& locale);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

private:
    QTranslator Program;
    QTranslator Qt;
};

// One text of the program in the player's language where no application is running yet to
// install a catalogue in: `source` as marked by QT_TRANSLATE_NOOP(context, source).
QString TranslateForPlayer(const char* context, const char* source);
