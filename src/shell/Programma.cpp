#include "shell/Programma.h"

#include "platform/Toetsenbord.h"
#include "shell/Logo.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void Programma::Inrichten()
{
    QApplication::setApplicationName("Torl");
    QApplication::setWindowIcon(ProgrammaIcoon());
    Toetsenbord::Inrichten();
    // Qt's own texts are Dutch as the program's are, whatever the system's language; numbers
    // and dates keep following the user's locale.
    VertalingenLaden(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

QList<QTranslator*> Programma::VertalingenLaden(const QLocale& taal)
{
    // "qt" gathers the translations of all Qt modules; Debian's qt6-translations-l10n has them.
    auto* vertaling = new QTranslator(QCoreApplication::instance());
    if (!vertaling->load(taal, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(vertaling)) {
        delete vertaling;
        return {};
    }
    return {vertaling};
}
