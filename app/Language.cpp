#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Where the build puts the catalogues, in the program's own resources.
const QString CatalogueFolder = QStringLiteral(":/i18n");
const QString CatalogueName = QStringLiteral("wradolenka");

// The program's catalogue of the first language of `locale` it has, or the English one, which
// gives the English plural forms ("1 word", "2 words"). Every catalogue is built into the
// program, so a missing English one is a broken build, not a reason to print "%n word(s)".
void LoadProgramCatalogue(QTranslator& translator, const QLocale& locale) {
    if (translator.load(locale, CatalogueName, QStringLiteral("_"), CatalogueFolder))
        return;
    if (!translator.load(CatalogueName + QStringLiteral("_en"), CatalogueFolder))
        qFatal("The program's English catalogue is not built into it");
}

// The locale whose messages POSIX fixes, which gettext keeps whatever LANGUAGE says; C.UTF-8 is
// not one of them.
bool IsPosixLocale(const QByteArray& name) {
    return name == "C" || name == "POSIX";
}

} // namespace

QLocale PlayersLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            return IsPosixLocale(name) ? QLocale::c() : QLocale::system();
    }
    return QLocale::c();
}

QLocale WindowsLocale() {
    return QLocale(QLocale::Polish, QLocale::Poland);
}

ProgramLanguage::ProgramLanguage(const QLocale& locale) {
    LoadProgramCatalogue(Program, locale);
    // Qt's texts in the language the program speaks, not in another one of the locale's list.
    // Without Qt's catalogues installed they stay English.
    if (Qt.load(QLocale(Program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&Qt);
    QCoreApplication::installTranslator(&Program);
}

ProgramLanguage::~ProgramLanguage() {
    QCoreApplication::removeTranslator(&Program);
    QCoreApplication::removeTranslator(&Qt);
}

QString TranslateForPlayer(const char* context, const char* source) {
    QTranslator translator;
    LoadProgramCatalogue(translator, PlayersLocale());
    const QString text = translator.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
